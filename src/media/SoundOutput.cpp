#include "SoundOutput.h"

#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace {

void Report(const QString& text) {
    Toolkit::ShowError(text);
}

} // namespace

std::unique_ptr<ISoundOutput> OpenSoundOutput(const QString& module, const TWaveList& clips) {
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
    return std::unique_ptr<ISoundOutput>(open(clips, &Report));
}

std::unique_ptr<ISoundOutput> OpenSoundOutput(const TWaveList& clips) {
    return OpenSoundOutput(
        QCoreApplication::applicationDirPath() + QStringLiteral("/libtumbalo-sound.so"), clips);
}
