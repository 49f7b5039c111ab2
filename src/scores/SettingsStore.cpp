#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

struct TLocation {
    QString Folder;
    QString File;
    QString Group;
};

// Where a section lives; none for a path outside "Software\<maker>\<program>".
std::optional<TLocation> Locate(const QString& section) {
    const QStringList parts = section.split(u'\\');
    if (parts.size() < 3 || parts.first().compare(u"Software", Qt::CaseInsensitive) != 0)
        return {};
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u"." || part == u".." || part.contains(u'/'))
            return {};
    }
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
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

// A writer killed between creating Qt's lock file and filling it leaves it empty, and Qt then
// waits 30 s before it takes the lock as stale. A live writer holds an flock on the file from
// the moment it creates it and fills it at once, so an empty, unlocked lock file that is a
// moment old has no owner.
void ClearAbandonedLock(const QString& file) {
    using namespace std::chrono;
    const QByteArray path = QFile::encodeName(file + QStringLiteral(".lock"));
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        bool young = false;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_size == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const auto made = seconds(info.st_mtim.tv_sec) + nanoseconds(info.st_mtim.tv_nsec);
            const auto age = system_clock::now().time_since_epoch() - made;
            young = age < milliseconds(100) && age > milliseconds(-100);
            struct stat now {};
            if (!young && ::stat(path.constData(), &now) == 0 && now.st_ino == info.st_ino &&
                now.st_dev == info.st_dev)
                ::unlink(path.constData());
        }
        ::close(fd);
        if (!young)
            return;
        std::this_thread::sleep_for(milliseconds(10));
    }
}

void WriteValues(const QString& section, const QList<std::pair<QString, QString>>& values) {
    if (values.isEmpty())
        return;
    const std::optional<TLocation> location = Locate(section);
    if (!location || !QDir().mkpath(location->Folder))
        throw ERegistryException::CreateKeyFailed(section);
    ClearAbandonedLock(location->File);
    const TFileStamp before = Stamp(location->File);
    QSettings::Status status = QSettings::NoError;
    {
        QSettings settings(location->File, QSettings::IniFormat);
        for (const auto& [name, text] : values)
            settings.setValue(Key(location->Group, name), text);
        settings.sync();
        status = settings.status();
    }
    // A damaged file leaves FormatError standing, which would hide a failed write.
    if (status == QSettings::AccessError ||
        (status == QSettings::FormatError && !Replaced(before, Stamp(location->File))))
        throw ERegistryException::SetDataFailed(values.first().first);
}

} // namespace

TSettingsView::TSettingsView(std::unique_ptr<QSettings> settings, QString group)
    : FSettings(std::move(settings)), FGroup(std::move(group)) {}

TSettingsView::TSettingsView(TSettingsView&&) noexcept = default;
TSettingsView::~TSettingsView() = default;

QString TSettingsView::ReadText(const QString& name, const QString& fallback) const {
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

TSettingsView TSettingsStore::View(const QString& section) const {
    const std::optional<TLocation> location = Locate(section);
    // Reading never creates anything, so a missing file is not opened at all.
    if (!location || !QFileInfo::exists(location->File))
        return TSettingsView(nullptr, QString());
    auto settings = std::make_unique<QSettings>(location->File, QSettings::IniFormat);
    return TSettingsView(std::move(settings), location->Group);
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
    WriteValues(section, {{name, text}});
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
    WriteValues(section, batch.Values());
}
