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
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Found from the executable's own folder, so the build tree, any install prefix and an
// unpacked package all work without a search path.
QString SoundModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(BuildConfig::SoundModuleDir) +
                           QStringLiteral("/libtumbalo-sound.so"));
}

// What keeps a file from being mapped whole: dlopen maps each loadable segment, and a
// segment that runs past the end of the file kills the process at its first touch.
QString DamageOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return QStringLiteral("cannot be read");
    const auto size = quint64(info.st_size);
    const auto readAt = [fd](void* buffer, size_t length, quint64 offset) {
        return ::pread(fd, buffer, length, off_t(offset)) == ssize_t(length);
    };
    Elf64_Ehdr header{};
    if (size < sizeof header || !readAt(&header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("is not a library");
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
        return QStringLiteral("is a library for another kind of machine");
    const quint64 table = header.e_phoff;
    const quint64 tableSize = quint64(header.e_phnum) * sizeof(Elf64_Phdr);
    if (header.e_phnum == 0 || table > size || tableSize > size - table)
        return QStringLiteral("is cut short (%1 bytes)").arg(size);
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(&segment, sizeof segment, table + quint64(i) * sizeof segment))
            return QStringLiteral("cannot be read");
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return QStringLiteral("is cut short (%1 bytes)").arg(size);
    }
    return {};
}

std::nullptr_t NoSound(const QString& module, const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "tumbalo: no sound: %s %s%s%s\n", qPrintable(module), what,
                 detail.isEmpty() ? "" : ": ", qPrintable(detail));
    return nullptr;
}

} // namespace

std::unique_ptr<ISoundOutput> OpenSoundOutput(const TWaveList& clips) {
    return OpenSoundOutputFrom(SoundModulePath(), clips);
}

void PreloadSoundModule() {
    const QString module = SoundModulePath();
    // Kept loaded, as the player keeps it; OpenSoundOutput then finds it bound.
    if (QFileInfo(module).isFile())
        dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_LOCAL);
}

std::unique_ptr<ISoundOutput> OpenSoundOutputFrom(const QString& module, const TWaveList& clips) {
    const QFileInfo info(module);
    if (!info.exists())
        return NoSound(module, "is missing");
    // Loading a FIFO or a device would wait for a writer that never comes.
    if (!info.isFile())
        return NoSound(module, "is not a regular file");
    {
        const QByteArray name = QFile::encodeName(module);
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return NoSound(module, "cannot be loaded",
                           QString::fromLocal8Bit(std::strerror(errno)));
        const QString damage = DamageOf(fd);
        ::close(fd);
        if (!damage.isEmpty())
            return NoSound(module, "cannot be loaded", QStringLiteral("it %1").arg(damage));
    }
    // Every symbol bound now: a module built against other libraries fails here, plainly,
    // not in the middle of a clip. Never unloaded: the player's code must stay until the
    // very end of the run.
    const QByteArray path = QFile::encodeName(module);
    void* library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        QString detail = QString::fromLocal8Bit(dlerror());
        if (detail.startsWith(module + QStringLiteral(": ")))
            detail.remove(0, module.size() + 2);
        return NoSound(module, "cannot be loaded", detail);
    }
    const auto open = reinterpret_cast<TOpenSoundOutput>(dlsym(library, SoundEntryName));
    if (!open) {
        dlclose(library);
        return NoSound(module, "is not Tumbalo's sound module",
                       QStringLiteral("it has no entry point %1").arg(SoundEntryName));
    }
    return std::unique_ptr<ISoundOutput>(open(clips, &Toolkit::ShowError));
}
