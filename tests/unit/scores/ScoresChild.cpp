// A second copy of the game's store for the fault tests, run as its own process.
//   save-loop              load, then add a new top entry and save, forever; "ready" after the
//                          first
//   save-n first step n    load, then add n entries first, first + step, ... saving each
//   add score              load, say "loaded", wait for a line on stdin, add the entry
//   write name text        write one text to the Settings section
//   write-read name text   write it, then read it back: "ok" or the error, then the value read
//   read name              the value read from the Settings section, "-" when missing
//   hold what              leave what a writer killed at that moment leaves, say "ready" and
//                          wait; a line on stdin lets it go as a live writer would:
//                          qt-lock (Qt's lock file and an empty ".rmlock"), empty-lock,
//                          qt-locks (the lock and a ".rmlock" of Qt's), temporary,
//                          folder-lock (the lock a copy of the game holds while it saves)
// Entries are named "entry <score>", so a reader can tell a torn table. Errors go to stdout.
#include "scores/HighScoreList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString EntryName(qint32 score) {
    return QStringLiteral("entry %1").arg(score);
}

void Say(const QString& text) {
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

void WaitForLine() {
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        return;
}

int Hold(const QString& what) {
    const QString file = TSettingsStore::FileOf(SettingsSection);
    const QString lock = file + QStringLiteral(".lock");
    std::unique_ptr<QLockFile> qtLock, qtRmLock;
    int fd = -1;
    if (what == "qt-lock" || what == "qt-locks") {
        qtLock = std::make_unique<QLockFile>(lock);
        if (!qtLock->tryLock(1000))
            return 3;
        if (what == "qt-locks") {
            qtRmLock = std::make_unique<QLockFile>(lock + QStringLiteral(".rmlock"));
            if (!qtRmLock->tryLock(1000))
                return 3;
        } else {
            fd = ::open(QFile::encodeName(lock + QStringLiteral(".rmlock")).constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        }
    } else if (what == "empty-lock") {
        fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                    0666);
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
    } else if (what == "folder-lock") {
        fd = ::open(QFile::encodeName(QFileInfo(file).path()).constData(),
                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            return 3;
    } else if (what == "temporary") {
        fd = ::open(QFile::encodeName(file + QStringLiteral(".QxZrTw")).constData(),
                    O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 && ::write(fd, "[Settings]\nSound=0\n", 19) != 19)
            return 3;
    } else {
        return 2;
    }
    if (!qtLock && fd < 0)
        return 3;
    Say("ready");
    WaitForLine();
    // Let go in the order a live writer does.
    if (what == "qt-lock")
        QFile::remove(lock + QStringLiteral(".rmlock"));
    if (what == "empty-lock" || what == "temporary")
        QFile::remove(what == "temporary" ? file + QStringLiteral(".QxZrTw") : lock);
    if (fd >= 0)
        ::close(fd);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    TSettingsStore store;
    THighScoreList list(store);
    try {
        if (mode == "save-loop") {
            list.LoadHighScores();
            const qint32 first = list.Entry(1).Pont + 1;
            for (qint32 score = first;; ++score) {
                list.AddHighScore(EntryName(score), score);
                if (score == first)
                    Say("ready");
            }
        }
        if (mode == "save-n" && args.size() == 4) {
            list.LoadHighScores();
            const qint32 first = args[1].toInt(), step = args[2].toInt(), count = args[3].toInt();
            for (qint32 i = 0; i < count; ++i)
                list.AddHighScore(EntryName(first + i * step), first + i * step);
            return 0;
        }
        if (mode == "add" && args.size() == 2) {
            list.LoadHighScores();
            Say("loaded");
            WaitForLine();
            list.AddHighScore(EntryName(args[1].toInt()), args[1].toInt());
            Say("ok");
            return 0;
        }
        if (mode == "write" && args.size() == 3) {
            store.WriteText(SettingsSection, args[1], args[2]);
            Say("ok");
            return 0;
        }
        if (mode == "write-read" && args.size() == 3) {
            try {
                store.WriteText(SettingsSection, args[1], args[2]);
                Say("ok");
            } catch (const ERegistryException& e) {
                Say(e.Message());
            }
            Say(store.ReadText(SettingsSection, args[1], "-"));
            return 0;
        }
        if (mode == "read" && args.size() == 2) {
            Say(store.ReadText(SettingsSection, args[1], "-"));
            return 0;
        }
        if (mode == "hold" && args.size() == 2)
            return Hold(args[1]);
    } catch (const ERegistryException& e) {
        Say(e.Message());
        return 1;
    }
    Say("usage: save-loop | save-n first step count | add score | write name text | "
        "write-read name text | read name | hold what");
    return 2;
}
