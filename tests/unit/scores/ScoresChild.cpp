// A second copy of the game's store for the fault tests, run as its own process.
//   save-loop              load, then add a new top entry and save, forever; "ready" after the
//   first save-n first step n    load, then add n entries first, first + step, ... saving each
//   write name text        write one text to the Settings section
// Entries are named "entry <score>", so a reader can tell a torn table. Errors go to stdout.
#include "scores/HighScoreList.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

QString EntryName(qint32 score) {
    return QStringLiteral("entry %1").arg(score);
}

void Say(const QString& text) {
    std::fputs(text.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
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
        if (mode == "write" && args.size() == 3) {
            store.WriteText(SettingsSection, args[1], args[2]);
            Say("ok");
            return 0;
        }
    } catch (const ERegistryException& e) {
        Say(e.Message());
        return 1;
    }
    Say("usage: save-loop | save-n first step count | write name text");
    return 2;
}
