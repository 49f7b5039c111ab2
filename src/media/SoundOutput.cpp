#include "SoundOutput.h"

#include "BuildConfig.h"
#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace {

// Found from the executable's own folder, so the build tree, any install prefix and an
// unpacked package all work without a search path.
QString SoundModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(BuildConfig::SoundModuleDir) +
                           QStringLiteral("/libtumbalo-sound.so"));
}

} // namespace

std::unique_ptr<ISoundOutput> OpenSoundOutput(const TWaveList& clips) {
    const QString module = SoundModulePath();
    if (!QFileInfo::exists(module)) {
        std::fprintf(stderr, "tumbalo: no sound: %s is missing\n", qPrintable(module));
        return nullptr;
    }
    // Never unloaded: the player's code must stay until the very end of the run.
    QLibrary library(module);
    const auto open = reinterpret_cast<TOpenSoundOutput>(library.resolve(SoundEntryName));
    if (!open) {
        std::fprintf(stderr, "tumbalo: no sound: %s\n", qPrintable(library.errorString()));
        return nullptr;
    }
    return std::unique_ptr<ISoundOutput>(open(clips, &Toolkit::ShowError));
}
