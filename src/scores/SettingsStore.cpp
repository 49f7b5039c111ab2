#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// How long a write waits for another copy of the game to finish its own.
constexpr auto WriteTimeout = 5s;

struct TLocation {
    QString Folder;
    QString File;
    QString Group;
};

// $HOME when it is an absolute path, else the home of the password database.
QString HomeFolder() {
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return QFile::decodeName(home);
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    return QFile::decodeName(found->pw_dir);
}

// The XDG rules: a relative $XDG_CONFIG_HOME is ignored.
QString ConfigFolder() {
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    if (config.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(config));
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + QStringLiteral("/.config"));
}

// Where a section lives; none for a path outside "Software\<maker>\<program>".
std::optional<TLocation> Locate(const QString& section) {
    const QStringList parts = section.split(u'\\');
    if (parts.size() < 3 || parts.first().compare(u"Software", Qt::CaseInsensitive) != 0)
        return {};
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u"." || part == u".." || part.contains(u'/'))
            return {};
    }
    const QString root = ConfigFolder();
    if (root.isEmpty())
        return {};
    TLocation location;
    location.Folder = root + u'/' + parts[1];
    location.File = location.Folder + u'/' + parts[2] + QStringLiteral(".conf");
    location.Group = parts.mid(3).join(u'/');
    return location;
}

QString Key(const QString& group, const QString& name) {
    return group.isEmpty() ? name : group + u'/' + name;
}

// Decimal text with leading spaces and one sign; none for anything else or beyond 32 bits.
std::optional<qint32> ParseNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == n)
        return {};
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return {};
        value = value * 10 + (c - u'0');
        if (value > qint64(1) << 31)
            return {};
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max())
        return {};
    return qint32(value);
}

class TFd {
public:
    explicit TFd(int fd = -1) : FFd(fd) {}
    TFd(TFd&& other) noexcept : FFd(std::exchange(other.FFd, -1)) {}
    TFd& operator=(TFd&& other) noexcept {
        std::swap(FFd, other.FFd);
        return *this;
    }
    ~TFd() {
        if (FFd >= 0)
            ::close(FFd);
    }
    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }

private:
    int FFd;
};

qint64 ModifiedNs(const struct stat& info) {
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// Removes the entry at `path` if it is still the one described by `info`: only ever a
// temporary of this store's own (this run's, or a killed writer's), checked by its inode.
bool RemoveIfSame(const QByteArray& path, const struct stat& info) {
    struct stat now {};
    if (::lstat(path.constData(), &now) != 0)
        return errno == ENOENT;
    if (now.st_dev != info.st_dev || now.st_ino != info.st_ino)
        return true; // someone else's by now
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

// The settings file opened without waiting on anything: a FIFO, a socket or a device never
// blocks here, and only a regular file counts.
struct TSettingsFile {
    enum TKind { Missing, Regular, NotAFile, TooLarge, Unreadable };
    TKind Kind = Missing;
    TFd Fd;
    struct stat Info {};
};

TSettingsFile OpenSettingsFile(const QString& file) {
    TSettingsFile result;
    result.Fd = TFd(
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!result.Fd.Valid()) {
        // A socket cannot be opened at all.
        result.Kind = errno == ENOENT || errno == ENOTDIR ? TSettingsFile::Missing
                      : errno == ENXIO                    ? TSettingsFile::NotAFile
                                                          : TSettingsFile::Unreadable;
        return result;
    }
    if (::fstat(result.Fd.Get(), &result.Info) != 0)
        result.Kind = TSettingsFile::Unreadable;
    else if (!S_ISREG(result.Info.st_mode))
        result.Kind = TSettingsFile::NotAFile;
    else if (result.Info.st_size > TSettingsStore::MaxFileSize)
        result.Kind = TSettingsFile::TooLarge;
    else
        result.Kind = TSettingsFile::Regular;
    return result;
}

// Qt keeps what it read of a file under the file's name for the whole process and trusts it
// while the file's size and time stay the same; it also keeps the values of a write that
// failed and writes them with the next one. A name of our own for every QSettings keeps each
// operation to what the file holds now.
class TAlias {
public:
    // A new name for `target`; empty when no private folder can be made.
    explicit TAlias(const QString& target) {
        if (!FDir.isValid())
            return;
        const QString path = FDir.filePath(QStringLiteral("s.conf"));
        if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) ==
            0)
            FPath = path;
    }
    QString Path() const { return FPath; }

private:
    QTemporaryDir FDir;
    QString FPath;
};

// A settings object over exactly the opened file.
std::unique_ptr<QSettings> ReadSettings(const TSettingsFile& file, const QString& path) {
    const TAlias alias(QStringLiteral("/proc/self/fd/%1").arg(file.Fd.Get()));
    return std::make_unique<QSettings>(alias.Path().isEmpty() ? path : alias.Path(),
                                       QSettings::IniFormat);
}

TStoreLoopGuard& LoopGuard() {
    static TStoreLoopGuard guard;
    return guard;
}

// A pause while another copy saves. On the window's thread the windows go on painting and
// answering the desktop meanwhile; input waits, so nothing the player does runs mid-save.
void Pause(std::chrono::milliseconds pause) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        std::this_thread::sleep_for(pause);
        return;
    }
    // Not exec(): a quit asked for meanwhile is for the main loop, and would end this one at
    // once, for every pause after it.
    bool over = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&over] { over = true; });
    timer.start(pause);
    const std::shared_ptr<void> nested = LoopGuard() ? LoopGuard()() : nullptr;
    QEventLoop loop;
    while (!over)
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

// Every copy of the game takes an flock on the maker's folder around a save; the kernel lets
// it go when the process ends, so it is never stale.
class TFolderLock {
public:
    // Tries until the deadline; `Held()` tells whether it worked.
    TFolderLock(const QString& folder, TClock::time_point deadline) {
        FFd =
            TFd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!FFd.Valid())
            return;
        auto pause = 1ms;
        for (;;) {
            if (::flock(FFd.Get(), LOCK_EX | LOCK_NB) == 0) {
                FHeld = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                // A file system without flock: nothing to keep writers apart, but each write
                // still replaces the file whole.
                FHeld = FUnsupported = true;
                return;
            }
            if (TClock::now() >= deadline)
                return;
            Pause(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
    }
    ~TFolderLock() {
        if (FHeld && !FUnsupported)
            ::flock(FFd.Get(), LOCK_UN);
    }
    bool Held() const { return FHeld; }

private:
    TFd FFd;
    bool FHeld = false;
    bool FUnsupported = false;
};

// Our own temporaries: hidden, and named so that no file of a user's or of another program
// looks like one. Only these are ever removed, and only when they are this user's.
const QByteArray TemporaryMark = QByteArrayLiteral(".tumbalo-save-");

QByteArray TemporaryName(const QString& fileName) {
    return '.' + QFile::encodeName(fileName) + TemporaryMark +
           QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

bool IsOurTemporary(const QByteArray& name, const QString& fileName) {
    const QByteArray prefix = '.' + QFile::encodeName(fileName) + TemporaryMark;
    if (name.size() != prefix.size() + 16 || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i)
        if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'f')))
            return false;
    return true;
}

// A writer keeps its temporary under a name only between linking and renaming it, and holds
// the folder lock all the while; with that lock held, one that is left is a killed writer's.
void RemoveLeftoverTemporaries(const QString& folder, const QString& fileName) {
    const QByteArray folderPath = QFile::encodeName(folder);
    DIR* dir = ::opendir(folderPath.constData());
    if (!dir)
        return;
    QList<QByteArray> candidates;
    while (const dirent* entry = ::readdir(dir))
        if (IsOurTemporary(QByteArray(entry->d_name), fileName))
            candidates.append(QByteArray(entry->d_name));
    ::closedir(dir);
    for (const QByteArray& name : candidates) {
        const QByteArray path = folderPath + '/' + name;
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && info.st_nlink == 1)
            RemoveIfSame(path, info);
    }
}

// Which file a path names now: Qt replaces the file by renaming a new one over it.
struct TFileStamp {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
};

TFileStamp Stamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino};
}

bool Replaced(const TFileStamp& before, const TFileStamp& after) {
    return after.Exists &&
           (!before.Exists || before.Device != after.Device || before.Inode != after.Inode);
}

bool WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::fsync(fd) == 0;
}

// The file's new text: Qt's own reading and writing of it, done on a private copy, so that
// nothing of Qt's (temporaries, lock files) ever appears beside the user's file.
std::optional<QByteArray> NewContent(const TSettingsFile& file, const TLocation& location,
                                     const QList<std::pair<QString, QString>>& values) {
    QByteArray old;
    if (file.Kind == TSettingsFile::Regular) {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::pread(file.Fd.Get(), buffer, sizeof buffer, off_t(old.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return {};
            if (n == 0)
                break;
            old.append(buffer, n);
            if (old.size() > TSettingsStore::MaxFileSize)
                return {};
        }
    }
    const QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString copy = dir.filePath(QStringLiteral("s.conf"));
    {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly) || out.write(old) != old.size())
            return {};
    }
    const TFileStamp before = Stamp(copy);
    QSettings::Status status = QSettings::NoError;
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (const auto& [name, text] : values)
            settings.setValue(Key(location.Group, name), text);
        settings.sync();
        status = settings.status();
    }
    // A damaged file leaves FormatError standing, which would hide a failed write.
    if (status != QSettings::NoError &&
        !(status == QSettings::FormatError && Replaced(before, Stamp(copy))))
        return {};
    QFile in(copy);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

// Replaces the file by a new one with the values stored: written under a name of our own,
// then renamed over it, so the file is always whole. A link is followed, as Qt does.
bool Store(const TSettingsFile& file, const TLocation& location,
           const QList<std::pair<QString, QString>>& values) {
    const std::optional<QByteArray> content = NewContent(file, location, values);
    if (!content)
        return false;
    QString target = location.File;
    const QFileInfo info(target);
    if (info.isSymLink()) {
        target = info.canonicalFilePath();
        if (target.isEmpty())
            return false;
    }
    const QByteArray targetPath = QFile::encodeName(target);
    if (file.Kind == TSettingsFile::Regular && ::access(targetPath.constData(), W_OK) != 0)
        return false;
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray folderPath = QFile::encodeName(folder);
    const QByteArray temporary = folderPath + '/' + TemporaryName(QFileInfo(target).fileName());

    const mode_t mode = file.Kind == TSettingsFile::Regular ? file.Info.st_mode & 07777 : 0;
    struct stat made {};
    bool named = false;
    const auto discard = [&] {
        if (named)
            RemoveIfSame(temporary, made);
        return false;
    };
    // An unnamed file first, so a writer killed while writing leaves nothing behind; the
    // name comes only just before the rename.
    if (TFd fd(::open(folderPath.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        fd.Valid()) {
        if (mode)
            ::fchmod(fd.Get(), mode);
        if (!WriteAll(fd.Get(), *content))
            return false;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd.Get());
        named = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(),
                         AT_SYMLINK_FOLLOW) == 0;
        if (named && ::lstat(temporary.constData(), &made) != 0)
            return false;
    }
    // Where the file system (or a missing /proc) does not allow that, a named one.
    if (!named) {
        const TFd fd(::open(temporary.constData(),
                            O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd.Valid())
            return false;
        named = true;
        if (::fstat(fd.Get(), &made) != 0)
            return discard();
        if (mode)
            ::fchmod(fd.Get(), mode);
        if (!WriteAll(fd.Get(), *content))
            return discard();
    }
    if (::rename(temporary.constData(), targetPath.constData()) != 0)
        return discard();
    if (const TFd folderFd(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folderFd.Valid())
        ::fsync(folderFd.Get());
    return true;
}

} // namespace

TSettingsView::TSettingsView(std::unique_ptr<QSettings> settings, QString group, bool damaged)
    : FSettings(std::move(settings)), FGroup(std::move(group)), FDamaged(damaged) {}

TSettingsView::TSettingsView(TSettingsView&&) noexcept = default;
TSettingsView::~TSettingsView() = default;

QString TSettingsView::ReadText(const QString& name, const QString& fallback) const {
    if (FDamaged)
        throw ERegistryException::GetDataFailed(name);
    const QString key = Key(FGroup, name);
    if (!FSettings || !FSettings->contains(key))
        return fallback;
    // A value that is not text (one of Qt's "@" forms, a list) is no setting of ours: it
    // reads as missing, and the next write of it puts text in its place.
    const QVariant value = FSettings->value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return fallback;
    return value.toString();
}

qint32 TSettingsView::ReadNumber(const QString& name, qint32 fallback) const {
    const QString text = ReadText(name, QString());
    return ParseNumber(text).value_or(fallback);
}

bool TSettingsView::ReadSwitch(const QString& name, bool fallback) const {
    return ReadNumber(name, fallback ? 1 : 0) != 0;
}

void TSettingsBatch::WriteText(const QString& name, const QString& text) {
    FValues.append({name, text});
}

void TSettingsBatch::WriteNumber(const QString& name, qint32 number) {
    FValues.append({name, QString::number(number)});
}

void TSettingsBatch::WriteSwitch(const QString& name, bool on) {
    FValues.append({name, on ? QStringLiteral("1") : QStringLiteral("0")});
}

QString TSettingsStore::FileOf(const QString& section) {
    const std::optional<TLocation> location = Locate(section);
    return location ? location->File : QString();
}

TSettingsView TSettingsStore::View(const QString& section) const {
    const std::optional<TLocation> location = Locate(section);
    if (!location)
        return TSettingsView(nullptr, QString(), false);
    const TSettingsFile file = OpenSettingsFile(location->File);
    if (file.Kind == TSettingsFile::TooLarge) {
        const TFileId id{file.Info.st_dev, file.Info.st_ino, qint64(file.Info.st_size),
                         ModifiedNs(file.Info)};
        const bool first = !FReported.contains(id);
        if (first)
            FReported.append(id);
        return TSettingsView(nullptr, QString(), first);
    }
    // Reading never creates anything, so a missing file is not opened at all.
    if (file.Kind != TSettingsFile::Regular)
        return TSettingsView(nullptr, QString(), false);
    return TSettingsView(ReadSettings(file, location->File), location->Group, false);
}

QString TSettingsStore::ReadText(const QString& section, const QString& name,
                                 const QString& fallback) const {
    return View(section).ReadText(name, fallback);
}

qint32 TSettingsStore::ReadNumber(const QString& section, const QString& name,
                                  qint32 fallback) const {
    return View(section).ReadNumber(name, fallback);
}

bool TSettingsStore::ReadSwitch(const QString& section, const QString& name, bool fallback) const {
    return View(section).ReadSwitch(name, fallback);
}

void TSettingsStore::WriteText(const QString& section, const QString& name,
                               const QString& text) const {
    TSettingsBatch batch;
    batch.WriteText(name, text);
    WriteBatch(section, batch);
}

void TSettingsStore::WriteNumber(const QString& section, const QString& name, qint32 number) const {
    TSettingsBatch batch;
    batch.WriteNumber(name, number);
    WriteBatch(section, batch);
}

void TSettingsStore::WriteSwitch(const QString& section, const QString& name, bool on) const {
    TSettingsBatch batch;
    batch.WriteSwitch(name, on);
    WriteBatch(section, batch);
}

void TSettingsStore::WriteBatch(const QString& section, const TSettingsBatch& batch) const {
    if (batch.Values().isEmpty())
        return;
    Update(section, [&batch](const TSettingsView&) { return batch; });
}

void TSettingsStore::Update(
    const QString& section,
    const std::function<TSettingsBatch(const TSettingsView&)>& change) const {
    const std::optional<TLocation> location = Locate(section);
    if (!location || !QDir().mkpath(location->Folder))
        throw ERegistryException::CreateKeyFailed(section);
    // Gives up without writing; the message names what would have been written first.
    const auto fail = [&change] {
        const TSettingsBatch batch = change(TSettingsView(nullptr, QString(), false));
        if (!batch.Values().isEmpty())
            throw ERegistryException::SetDataFailed(batch.Values().first().first);
    };

    // A copy that kept the lock through a whole wait is stuck (stopped, or hung): a write
    // right after that one tries once, so the game does not stand still twice for it.
    const auto now = TClock::now();
    const bool stuck = FGaveUp && now - *FGaveUp < WriteTimeout;
    const TFolderLock folderLock(location->Folder, stuck ? now : now + WriteTimeout);
    if (!folderLock.Held()) {
        FGaveUp = TClock::now();
        return fail();
    }
    FGaveUp.reset();
    RemoveLeftoverTemporaries(location->Folder, QFileInfo(location->File).fileName());

    const TSettingsFile file = OpenSettingsFile(location->File);
    // What cannot be read whole is never replaced.
    if (file.Kind != TSettingsFile::Regular && file.Kind != TSettingsFile::Missing)
        return fail();
    const TSettingsView stored(
        file.Kind == TSettingsFile::Regular ? ReadSettings(file, location->File) : nullptr,
        location->Group, false);
    const TSettingsBatch batch = change(stored);
    if (batch.Values().isEmpty())
        return;
    if (!Store(file, *location, batch.Values()))
        throw ERegistryException::SetDataFailed(batch.Values().first().first);
}

void SetStoreLoopGuard(TStoreLoopGuard guard) {
    LoopGuard() = std::move(guard);
}
