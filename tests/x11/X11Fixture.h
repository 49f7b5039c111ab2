#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// The board's rows and columns, laid out as the game does: centred on the felt of six
// rows of eight, cards 78 pixels apart across and 90 down, in logical pixels.
struct TLayout {
    int Rows = 6, Columns = 8;
    int Count() const { return Rows * Columns; }
    // A board that fits the felt twice over shows its cards twice as large.
    int Zoom() const { return 2 * Columns <= 8 && 2 * Rows <= 6 ? 2 : 1; }
    // Card n's top left, relative to the main window.
    QPoint Place(int n) const {
        const int z = Zoom();
        return {14 + (8 - Columns * z) * 78 / 2 + 78 * z * ((n - 1) % Columns),
                14 + (6 - Rows * z) * 90 / 2 + 90 * z * ((n - 1) / Columns)};
    }
    QPoint Centre(int n) const { return Place(n) + QPoint(37, 43) * Zoom(); }
};

// Card n's top-left corner in the main window on the board of six rows of eight.
inline QPoint CardPlace(int n) {
    return TLayout{}.Place(n);
}

// A private Xvfb server for one test process.
class TXServer {
public:
    TXServer() = default;
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;
    ~TXServer();

    // Starts Xvfb on a free display with a 24-bit screen of the given size.
    bool Start(int width = 1280, int height = 1024);
    // ":N", the value for DISPLAY.
    QString Display() const { return FDisplay; }

private:
    QProcess FServer;
    QString FDisplay;
};

// A window manager on the test's display, for tests that run once without and
// once with one.
class TWindowManager {
public:
    TWindowManager() = default;
    TWindowManager(const TWindowManager&) = delete;
    TWindowManager& operator=(const TWindowManager&) = delete;
    ~TWindowManager();

    // Starts the window manager (openbox, with its stock settings) on DISPLAY and
    // waits until it manages windows; it takes over the windows already there.
    bool Start(const QString& program = QStringLiteral("openbox"));
    // Asked of the system: the manager is started before any event loop runs, and the
    // process object learns of an end only from one.
    bool Running() const {
        return FProcess.state() != QProcess::NotRunning && !FProcess.waitForFinished(0);
    }

private:
    bool StartOnce(const QString& program);
    QTemporaryDir FConfig;
    mutable QProcess FProcess;
};

// The window manager this run of the test uses (the variable TUMBALO_WM), or empty.
QString WindowManagerName();
// Whether a window manager manages the test's display.
bool WindowManaged();

// Runs xdotool on the test's display; gives its standard output, trimmed.
QString Xdotool(const QStringList& args);
// Runs wmctrl on the test's display; gives its standard output, trimmed.
QString Wmctrl(const QStringList& args);
// The close request a taskbar sends for a window (it needs a window manager).
void CloseWindow(const QString& window);
// A window's outer rectangle on the screen, as xdotool reports it.
QRect WindowGeometry(const QString& window);
// The visible windows of a process whose title matches the pattern.
QStringList FindWindows(qint64 pid, const QString& namePattern);
// Puts a window above the others (a window manager decides the stacking when it runs).
void RaiseWindow(const QString& window);
// Presses the left button at a point of the screen, moves by the given distance
// in four steps and releases.
void Drag(const QPoint& from, const QPoint& by);
// Drags a window by its skin from a point of the screen by the given distance, as a
// hand does: it keeps stirring at the end until the window has moved at all, then
// releases there. With late, that process is stopped from just before the press until
// half the way is gone, as a busy machine answers a press.
void DragWindow(const QString& window, const QPoint& from, const QPoint& by, qint64 late = 0);
// The whole screen as the X server shows it.
QImage GrabScreen();
// Processes events for the given time (real windows need real time to react).
void Settle(int ms = 200);

// What a game that shows no window, answers nothing or does not end is doing: its windows,
// shown or not, the window manager, and its threads.
void ReportStuck(qint64 pid);

// Environment for a game that ends soon after its start: under the sanitizers, leak
// reports with whole stacks, so that the suppression for Qt's D-Bus thread (which such
// an end may leave behind) can tell it apart. Empty in a plain build.
QStringList WholeLeakStacks();

// The real game, started on the test's display with a fresh settings folder and, as a
// login session has, a runtime folder of its own.
class TGameProcess {
public:
    TGameProcess();
    TGameProcess(const TGameProcess&) = delete;
    TGameProcess& operator=(const TGameProcess&) = delete;
    ~TGameProcess();

    // Starts the game (or another program that shows the main window) and
    // waits until its main window is mapped.
    bool Start(const QStringList& extraEnvironment = {}, const QString& program = {},
               const QStringList& arguments = {});
    // Asks it to close and waits; kills it if it does not end.
    void Stop();
    // Waits for the program to end by itself; its exit code, or -1 if it was still
    // running after ms or ended by a signal.
    int WaitForExit(int ms);
    bool Running() const { return FProcess.state() != QProcess::NotRunning; }
    QProcess& Process() { return FProcess; }

    // The X id of the main window.
    QString Window() const { return FWindow; }
    // The main window's outer rectangle on the screen.
    QRect Geometry() const;
    // Clicks with the left button at a point of the main window.
    void ClickAt(int x, int y) const;
    QString ConfigDir() const { return FConfig.path(); }

private:
    QTemporaryDir FConfig;
    // Without one the sound library makes a folder in /tmp for each new settings folder,
    // and tries every name it made before first: each run slower than the last.
    QTemporaryDir FRuntime;
    QProcess FProcess;
    QString FWindow;
};

// main() for a test class that needs a real X server: starts Xvfb, and the
// window manager TUMBALO_WM names if any, then runs the tests with the xcb
// platform on it.
int RunOnXServer(int argc, char** argv, const std::function<int(int, char**)>& run);

#define TUMBALO_X11_MAIN(TestObject)                                                               \
    int main(int argc, char** argv) {                                                              \
        return RunOnXServer(argc, argv, [](int c, char** v) {                                      \
            TestObject tc;                                                                         \
            return QTest::qExec(&tc, c, v);                                                        \
        });                                                                                        \
    }
