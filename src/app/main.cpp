#include "BuildConfig.h"
#include "CommandLine.h"
#include "scores/GameSettings.h"
#include "toolkit/Application.h"
#include "toolkit/Fonts.h"
#include "toolkit/Translations.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QThread>
#include <functional>
#include <memory>

namespace {

// Runs the work on a thread of its own and waits for it when it goes.
class TStartHelper {
public:
    explicit TStartHelper(std::function<void()> work) : FThread(QThread::create(std::move(work))) {
        FThread->start();
    }
    ~TStartHelper() { FThread->wait(); }
    TStartHelper(const TStartHelper&) = delete;
    TStartHelper& operator=(const TStartHelper&) = delete;

private:
    std::unique_ptr<QThread> FThread;
};

} // namespace

int main(int argc, char** argv) {
    // Chosen first, so that every message, even one before a window, speaks it: the
    // grown-ups' choice, else the desktop's.
    Toolkit::LoadTranslations(QStringLiteral("tumbalo"), LanguageSetting.Read(TSettingsStore()));
    // Answered before any window system is touched, so they work anywhere.
    if (const auto status = HandleCommandLine(argc, argv))
        return *status;
    if (!DisplayAvailable())
        return NoDisplay();
    // The desktop matches the window to its menu entry and icon by this id.
    QGuiApplication::setDesktopFileName(QLatin1String(BuildConfig::AppId));
    // Before the guard, so that what the guard holds back passes the buffers' filter.
    TSharedMemoryBuffers buffers;
    TNoSessionBus noBus;
    TPlatformGuard guard;

    Toolkit::TApplication app(argc, argv);
    guard.Passed();
    Toolkit::InstallTranslations();
    QApplication::setQuitOnLastWindowClosed(false);
    Toolkit::SetTitle(QStringLiteral("Tumbalo"));
    // The board shows no text: meanwhile a thread of its own reads the font list for the
    // dialogs and hints.
    const TStartHelper helper([] {
        Toolkit::PrepareFonts({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
    });

    // Created once and kept for the whole run.
    const auto form1 = StartWindows();

    form1->show();
    // Wayland reads it when the first window is made; the screen-reader bridge looks for
    // its bus when the first window shows.
    buffers.Taken();
    noBus.Shown();
    return QApplication::exec();
}
