#include "SoundOutput.h"

#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

std::unique_ptr<ISoundOutput> OpenSoundOutput(const TWaveList& clips) {
    const QString module =
        QCoreApplication::applicationDirPath() + QStringLiteral("/libtumbalo-sound.so");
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
