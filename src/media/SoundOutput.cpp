#include "SoundOutput.h"

#include "BuildConfig.h"
#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>

namespace {

// Found from the executable's own folder, so the build tree, any install prefix and an
// unpacked package all work without a search path.
QString SoundModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(BuildConfig::SoundModuleDir) +
                           QStringLiteral("/libtumbalo-sound.so"));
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
