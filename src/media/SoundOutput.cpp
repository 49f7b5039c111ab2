#include "SoundOutput.h"

#include "BuildConfig.h"
#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("Sound", source);
}

// Found from the executable's own folder, so the build tree, any install prefix and an
// unpacked package all work without a search path.
QString SoundModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(BuildConfig::SoundModuleDir) +
                           QStringLiteral("/libtumbalo-sound.so"));
}

// What keeps a file from being mapped whole: dlopen maps each loadable segment, and a
// segment that runs past the end of the file kills the process at its first touch. Each
// is the whole sentence said about the module %1.
QString DamageOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 cannot be loaded: it "
                                               "cannot be read"));
    const auto size = quint64(info.st_size);
    const auto readAt = [fd](void* buffer, size_t length, quint64 offset) {
        return ::pread(fd, buffer, length, off_t(offset)) == ssize_t(length);
    };
    const QString cutShort =
        Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 cannot be loaded: it is cut "
                                        "short (%2 bytes)"))
            .replace(QLatin1String("%2"), QString::number(size));
    Elf64_Ehdr header{};
    if (size < sizeof header || !readAt(&header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 cannot be loaded: it is "
                                               "not a library"));
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
        return Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 cannot be loaded: it is "
                                               "a library for another kind of machine"));
    const quint64 table = header.e_phoff;
    const quint64 tableSize = quint64(header.e_phnum) * sizeof(Elf64_Phdr);
    if (header.e_phnum == 0 || table > size || tableSize > size - table)
        return cutShort;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(&segment, sizeof segment, table + quint64(i) * sizeof segment))
            return Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 cannot be loaded: "
                                                   "it cannot be read"));
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return cutShort;
    }
    return {};
}

// Says why there is no sound: `sentence` names the module as %1 and the system's own
// words, where it has any, as %2. Only these two are filled in, so a path or a message
// holding "%" stays as it is.
std::nullptr_t NoSound(const QString& module, const QString& sentence, const QString& detail = {}) {
    QString text;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        if (sentence[i] == u'%' && i + 1 < sentence.size() &&
            (sentence[i + 1] == u'1' || sentence[i + 1] == u'2')) {
            text += sentence[i + 1] == u'1' ? module : detail;
            ++i;
        } else {
            text += sentence[i];
        }
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return nullptr;
}

// The system's own words on why the module would not load are %2.
QString Loading() {
    return Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 cannot be loaded: %2"));
}

// Why the module is not to be mapped, as NoSound's sentence and detail; nothing when it
// may be.
std::optional<std::pair<QString, QString>> Refusal(const QString& module) {
    const QFileInfo info(module);
    if (!info.exists())
        return {{Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 is missing")), {}}};
    // Loading a FIFO or a device would wait for a writer that never comes.
    if (!info.isFile())
        return {
            {Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 is not a regular file")), {}}};
    const QByteArray name = QFile::encodeName(module);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {{Loading(), QString::fromLocal8Bit(std::strerror(errno))}};
    const QString damage = DamageOf(fd);
    ::close(fd);
    if (!damage.isEmpty())
        return {{damage, {}}};
    return std::nullopt;
}

} // namespace

std::unique_ptr<ISoundOutput> OpenSoundOutput(const TWaveList& clips) {
    return OpenSoundOutputFrom(SoundModulePath(), clips);
}

void PreloadSoundModule() {
    const QString module = SoundModulePath();
    // Kept loaded, as the player keeps it; OpenSoundOutput then finds it bound, or says
    // why it is refused.
    if (!Refusal(module))
        dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_LOCAL);
}

std::unique_ptr<ISoundOutput> OpenSoundOutputFrom(const QString& module, const TWaveList& clips) {
    if (const auto refusal = Refusal(module))
        return NoSound(module, refusal->first, refusal->second);
    // Every symbol bound now: a module built against other libraries fails here, plainly,
    // not in the middle of a clip. Never unloaded: the player's code must stay until the
    // very end of the run.
    const QByteArray path = QFile::encodeName(module);
    void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        QString detail = QString::fromLocal8Bit(dlerror());
        if (detail.startsWith(module + QStringLiteral(": ")))
            detail.remove(0, module.size() + 2);
        return NoSound(module, Loading(), detail);
    }
    const auto open = reinterpret_cast<TOpenSoundOutput>(dlsym(library, SoundEntryName));
    if (!open) {
        dlclose(library);
        return NoSound(module,
                       Text(QT_TRANSLATE_NOOP("Sound", "tumbalo: no sound: %1 is not Tumbalo's "
                                                       "sound module: it has no entry point %2")),
                       QLatin1String(SoundEntryName));
    }
    return std::unique_ptr<ISoundOutput>(open(clips, &Toolkit::ShowError));
}
