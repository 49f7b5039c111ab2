#include "BuildConfig.h"
#include "CommandLine.h"
#include "toolkit/Application.h"
#include "toolkit/Fonts.h"
#include "windows/Windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Answered before any window system is touched, so they work anywhere.
    if (const auto status = HandleCommandLine(argc, argv))
        return *status;
    if (!DisplayAvailable())
        return NoDisplay();
    // The desktop matches the window to its menu entry and icon by this id.
    QGuiApplication::setDesktopFileName(QLatin1String(BuildConfig::AppId));
    TPlatformGuard guard;
    TSharedMemoryBuffers buffers;

    Toolkit::TApplication app(argc, argv);
    guard.Passed();
    QApplication::setQuitOnLastWindowClosed(false);
    Toolkit::SetTitle(QStringLiteral("Tumbalo"));
    // The board shows no text: the font list is read meanwhile, for the dialogs and hints.
    const Toolkit::TFontPreparation fonts(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});

    // Created once and kept for the whole run.
    const auto form1 = StartWindows();

    form1->show();
    // Wayland reads it when the first window is made.
    buffers.Taken();
    return QApplication::exec();
}
