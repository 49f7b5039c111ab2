#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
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

std::chrono::nanoseconds Age(const struct stat& info) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now) -
           std::chrono::nanoseconds(ModifiedNs(info));
}

// Removes the entry at `path` if it is still the one described by `info`.
bool RemoveIfSame(const QByteArray& path, const struct stat& info) {
    struct stat now {};
    if (::lstat(path.constData(), &now) != 0)
        return errno == ENOENT;
    if (now.st_dev != info.st_dev || now.st_ino != info.st_ino)
        return true; // someone else's by now
    return (S_ISDIR(now.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 ||
           errno == ENOENT;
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

// Every copy of the game takes an flock on the maker's folder around a save; the kernel lets
// it go when the process ends, so it is never stale. Qt's own lock file comes on top, for
// other programs that write the file with Qt.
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
                // A file system without flock: Qt's lock file alone keeps writers apart.
                FHeld = FUnsupported = true;
                return;
            }
            if (TClock::now() >= deadline)
                return;
            std::this_thread::sleep_for(pause);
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

enum class TLockState { None, Live, Young, Stuck };

// A lock file of Qt's is held by its owner with an flock from the moment it is created until
// it is removed; one that nobody holds was left by a process that died (Qt waits 30 s before it
// believes that of an empty one, and as long again for a left-over ".rmlock"). Only one
// created this very moment may still be waiting for its owner's flock.
TLockState ClearDeadLock(const QString& file) {
    const QByteArray path = QFile::encodeName(file);
    TFd fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd.Valid()) {
        if (errno == ENOENT)
            return TLockState::None;
        // Qt never makes a symbolic link there, and cannot replace one.
        if (errno == ELOOP && ::lstat(path.constData(), &info) == 0)
            return RemoveIfSame(path, info) ? TLockState::None : TLockState::Stuck;
        return TLockState::Stuck;
    }
    if (::fstat(fd.Get(), &info) != 0)
        return TLockState::Stuck;
    if (S_ISREG(info.st_mode)) {
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? TLockState::Live : TLockState::Stuck;
        const auto age = Age(info);
        if (info.st_size == 0 && age < 100ms && age > -100ms)
            return TLockState::Young;
    }
    return RemoveIfSame(path, info) ? TLockState::None : TLockState::Stuck;
}

// Clears both of Qt's lock files when their owners are gone. None when both are gone, Live or
// Young while either may still have an owner, Stuck when the main one cannot be removed.
TLockState ClearDeadLocks(const QString& file) {
    const QString lock = file + QStringLiteral(".lock");
    const TLockState removing = ClearDeadLock(lock + QStringLiteral(".rmlock"));
    const TLockState state = ClearDeadLock(lock);
    if (state == TLockState::None && removing != TLockState::Stuck)
        return removing;
    return state;
}

// Qt writes a new file under "<file>.XXXXXX" (six letters) and renames it over the old one; a
// process killed in between leaves it behind. The writer keeps it open until the rename, so a
// write lease, which the kernel grants only on a file that nobody has open, tells a left-over
// one. Where leases are not to be had, `writersGone` (no live holder of Qt's lock) decides.
void RemoveLeftoverTemporaries(const QString& folder, const QString& fileName, bool writersGone) {
    const QByteArray prefix = QFile::encodeName(fileName) + '.';
    TFd dirFd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd.Valid())
        return;
    DIR* dir = ::fdopendir(::dup(dirFd.Get()));
    if (!dir)
        return;
    QList<QByteArray> candidates;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        bool letters = true;
        for (qsizetype i = prefix.size(); i < name.size(); ++i)
            letters = letters &&
                      ((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= 'A' && name[i] <= 'Z'));
        if (letters)
            candidates.append(name);
    }
    ::closedir(dir);
    for (const QByteArray& name : candidates) {
        const QByteArray path = QFile::encodeName(folder) + '/' + name;
        TFd fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::fcntl(fd.Get(), F_SETLEASE, F_WRLCK) == 0) {
            RemoveIfSame(path, info);
            ::fcntl(fd.Get(), F_SETLEASE, F_UNLCK);
        } else if (errno != EAGAIN && errno != EBUSY && writersGone) {
            RemoveIfSame(path, info);
        }
    }
}

// What killed writers left in the folder goes, when no other copy is saving right now.
void Tidy(const TLocation& location) {
    const TFolderLock lock(location.Folder, TClock::now());
    if (!lock.Held())
        return;
    const TLockState state = ClearDeadLocks(location.File);
    RemoveLeftoverTemporaries(location.Folder, QFileInfo(location.File).fileName(),
                              state == TLockState::None);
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

// Stores the values through Qt, which writes a new file and renames it over the old one.
bool Store(const TLocation& location, const QList<std::pair<QString, QString>>& values) {
    const TFileStamp before = Stamp(location.File);
    const TAlias alias(location.File);
    QSettings::Status status = QSettings::NoError;
    {
        QSettings settings(alias.Path().isEmpty() ? location.File : alias.Path(),
                           QSettings::IniFormat);
        for (const auto& [name, text] : values)
            settings.setValue(Key(location.Group, name), text);
        settings.sync();
        status = settings.status();
    }
    // A damaged file leaves FormatError standing, which would hide a failed write.
    return status == QSettings::NoError ||
           (status == QSettings::FormatError && Replaced(before, Stamp(location.File)));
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
    const QVariant value = FSettings->value(key);
    if (!value.isValid())
        throw ERegistryException::GetDataFailed(name);
    if (value.typeId() != QMetaType::QString)
        throw ERegistryException::InvalidDataType(name);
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
    Tidy(*location);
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

    const auto deadline = TClock::now() + WriteTimeout;
    const TFolderLock folderLock(location->Folder, deadline);
    if (!folderLock.Held())
        return fail();
    for (auto pause = 1ms;; pause = std::min(pause * 2, std::chrono::milliseconds(20))) {
        const TLockState state = ClearDeadLocks(location->File);
        if (state == TLockState::None)
            break;
        if (state == TLockState::Stuck || TClock::now() >= deadline)
            return fail();
        std::this_thread::sleep_for(pause);
    }
    RemoveLeftoverTemporaries(location->Folder, QFileInfo(location->File).fileName(), true);
    QLockFile qtLock(location->File + QStringLiteral(".lock"));
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
    if (!qtLock.tryLock(std::max(left, std::chrono::milliseconds(0))))
        return fail();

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
    if (!Store(*location, batch.Values()))
        throw ERegistryException::SetDataFailed(batch.Values().first().first);
}
