#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A configuration folder of the test's own, so the user's settings are never touched.
class TConfigFolder {
public:
    TConfigFolder() { Use(); }
    // Points the store at this folder.
    void Use() const { qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDir.path())); }
    QString Path() const { return FDir.path(); }
    QString MakerFolder() const { return FDir.path() + QStringLiteral("/Quarnhelm"); }
    QString File() const { return MakerFolder() + QStringLiteral("/Tumbalo.conf"); }

    // Writes the settings file by hand, as an editor or another program would.
    void WriteFile(const QByteArray& content) const {
        QDir().mkpath(MakerFolder());
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }
    QByteArray ReadFile() const {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every entry of the folder, recursively: what the program has created.
    QStringList Contents() const {
        QStringList found;
        QDir dir(FDir.path());
        for (const QFileInfo& info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            found << info.fileName();
            if (info.isDir())
                for (const QString& inner :
                     QDir(info.filePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                    found << info.fileName() + u'/' + inner;
        }
        return found;
    }

private:
    QTemporaryDir FDir;
};

// Something other than a settings file the game could read, put where the file goes:
// "fifo", "socket" (listening), "folder", "device" (a link to /dev/zero) or "huge" (a sparse
// 1 GB file that starts like a real one); "existing" watches what is there already.
class TOddFile {
public:
    TOddFile(const QString& kind, const QString& file) {
        const QByteArray path = QFile::encodeName(file);
        if (kind == "fifo") {
            FMade = ::mkfifo(path.constData(), 0600) == 0;
        } else if (kind == "socket") {
            FSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (FSocket >= 0 && size_t(path.size()) < sizeof address.sun_path) {
                std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
                FMade =
                    ::bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::listen(FSocket, 1) == 0;
            }
        } else if (kind == "folder") {
            FMade = QDir().mkpath(file);
        } else if (kind == "device") {
            FMade = QFile::link("/dev/zero", file);
        } else if (kind == "existing") {
            FMade = true; // watched as it is
        } else if (kind == "huge") {
            QFile huge(file);
            FMade = huge.open(QIODevice::WriteOnly) &&
                    huge.write("[Settings]\nSound=0\n[HighScores]\npont1=900\n") > 0 &&
                    huge.resize(qint64(1) << 30); // sparse: takes no room on the disk
        }
        FMade = FMade && ::lstat(path.constData(), &FBefore) == 0;
        FPath = path;
    }
    ~TOddFile() {
        if (FSocket >= 0)
            ::close(FSocket);
    }
    TOddFile(const TOddFile&) = delete;
    TOddFile& operator=(const TOddFile&) = delete;

    bool Made() const { return FMade; }
    // Empty while it is the same thing with the same size and time as when made.
    QString Change() const {
        struct stat now {};
        if (::lstat(FPath.constData(), &now) != 0)
            return QStringLiteral("gone");
        if (now.st_ino != FBefore.st_ino || now.st_mode != FBefore.st_mode ||
            now.st_uid != FBefore.st_uid)
            return QStringLiteral("replaced");
        if (now.st_size != FBefore.st_size || now.st_mtim.tv_sec != FBefore.st_mtim.tv_sec ||
            now.st_mtim.tv_nsec != FBefore.st_mtim.tv_nsec)
            return QStringLiteral("written");
        return QString();
    }

private:
    QByteArray FPath;
    int FSocket = -1;
    bool FMade = false;
    struct stat FBefore {};
};

// The peak resident memory of a process (0: this one) so far, in kB.
inline qint64 PeakMemoryKb(qint64 pid = 0) {
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                     : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}
