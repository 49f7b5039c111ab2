#include "BuildConfig.h"
#include "CommandLine.h"
#include "toolkit/Application.h"
#include "toolkit/Translations.h"
#include "windows/Windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Chosen first, so that every message, even one before a window, speaks it.
    Toolkit::LoadTranslations(QStringLiteral("tumbalo"));
    // Answered before any window system is touched, so they work anywhere.
    if (const auto status = HandleCommandLine(argc, argv))
        return *status;
    if (!DisplayAvailable())
        return NoDisplay();
    // The desktop matches the window to its menu entry and icon by this id.
    QGuiApplication::setDesktopFileName(QLatin1String(BuildConfig::AppId));
    TPlatformGuard guard;

    Toolkit::TApplication app(argc, argv);
    guard.Passed();
    Toolkit::InstallTranslations();
    QApplication::setQuitOnLastWindowClosed(false);
    Toolkit::SetTitle(QStringLiteral("Tumbalo"));

    // Created once and kept for the whole run.
    const auto form1 = StartWindows();

    form1->show();
    return QApplication::exec();
}
