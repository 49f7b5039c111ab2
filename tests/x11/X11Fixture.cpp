#include "X11Fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <functional>

TXServer::~TXServer() {
    if (FServer.state() != QProcess::NotRunning) {
        FServer.terminate();
        if (!FServer.waitForFinished(3000))
            FServer.kill();
        FServer.waitForFinished(1000);
    }
}

bool TXServer::Start(int width, int height) {
    // -displayfd makes the server pick a free display and tell us its number.
    FServer.setProgram(QStringLiteral("Xvfb"));
    FServer.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(width).arg(height),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    FServer.setProcessChannelMode(QProcess::SeparateChannels);
    FServer.start();
    if (!FServer.waitForStarted(5000))
        return false;
    QByteArray out;
    QDeadlineTimer deadline(10000);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!FServer.waitForReadyRead(int(deadline.remainingTime())))
            break;
        out += FServer.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok)
        return false;
    FDisplay = QStringLiteral(":%1").arg(number);
    return true;
}

namespace {
// A program's output, and its exit code where asked for (-1 when it did not end well).
QString Run(const QString& program, const QStringList& args, int* exitCode = nullptr);
// Where each thread of a process that does not answer is, for the test's report.
void ReportStacks(const char* whose, qint64 pid);
} // namespace

TWindowManager::~TWindowManager() {
    if (Running()) {
        FProcess.terminate();
        if (!FProcess.waitForFinished(3000))
            FProcess.kill();
        FProcess.waitForFinished(1000);
    }
}

bool TWindowManager::Start(const QString& program) {
    // A loaded machine now and then loses a window manager's first start; a second is given.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (StartOnce(program))
            return true;
        FProcess.kill();
        FProcess.waitForFinished(2000);
    }
    return false;
}

bool TWindowManager::StartOnce(const QString& program) {
    const auto pause = [] {
        if (QCoreApplication::instance())
            Settle(50);
        else
            QThread::msleep(50);
    };
    // A manager that has just ended is still announced until the X server has read the
    // end of its connection, and on a busy machine that is late: windows mapped meanwhile
    // are asked of it, and lost. So the new one starts once the old one is gone.
    QDeadlineTimer gone(20000);
    while (WindowManaged() && !gone.hasExpired())
        pause();
    if (WindowManaged()) {
        qWarning("%s: another window manager is still announced", qPrintable(program));
        return false;
    }
    // An empty configuration folder: the stock settings, never the user's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig.path());
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.setStandardOutputFile(QProcess::nullDevice());
    // No session manager to look for.
    FProcess.start(program, program == QLatin1String("openbox")
                                ? QStringList{QStringLiteral("--sm-disable")}
                                : QStringList{});
    if (!FProcess.waitForStarted(5000))
        return false;
    // A manager announces itself before it has read its theme and fonts, and on a busy
    // machine that may take it many seconds more: a game mapped meanwhile would be
    // withdrawn by the manager's late start. So it counts as started once it manages
    // a window of a probe's.
    QDeadlineTimer deadline(60000);
    QElapsedTimer starting;
    starting.start();
    int startNudges = 0;
    const QString nudge = QStringLiteral("_TUMBALO_MANAGER_NUDGE");
    const auto nudgeRoot = [&](int n) {
        Run(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-f"), nudge, QStringLiteral("32c"),
             QStringLiteral("-set"), nudge, QString::number(n)});
    };
    while (!deadline.hasExpired() && Running() && !WindowManaged()) {
        // As with the probe's window below: a start-up left waiting for an event gets one.
        if (starting.elapsed() > 5000 + 2000 * startNudges)
            nudgeRoot(++startNudges);
        pause();
    }
    if (startNudges > 0)
        qWarning("%s %s itself after %d events on the root window, %lld ms", qPrintable(program),
                 WindowManaged() ? "announced" : "still had not announced", startNudges,
                 starting.elapsed());
    if (deadline.hasExpired() || !Running()) {
        const QString end = FProcess.exitStatus() == QProcess::CrashExit
                                ? QStringLiteral("ended by a signal")
                                : QStringLiteral("ended with %1").arg(FProcess.exitCode());
        // Another manager on the display says the display is not (only) ours.
        qWarning(
            "%s did not announce itself on %s after %lld ms: %s; the root window: %s",
            qPrintable(program), qPrintable(qEnvironmentVariable("DISPLAY")), starting.elapsed(),
            Running() ? "still running" : qPrintable(end),
            qPrintable(Run(QStringLiteral("xprop"),
                           {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK"),
                            QStringLiteral("_NET_WM_NAME")})
                           .simplified()));
        if (Running())
            ReportStacks("the manager", FProcess.processId());
        return false;
    }
    static const QString probeName = QStringLiteral("tumbalo-manager-probe");
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral("xmessage"),
                {QStringLiteral("-name"), probeName, QStringLiteral("-title"), probeName,
                 QStringLiteral("probe")});
    if (!probe.waitForStarted(5000))
        return false;
    bool managed = false;
    QString state;
    // A map request that reaches openbox while it is still starting up (seen on a busy
    // machine) is read but left waiting until some other event comes in; a property changed
    // on the root window is such an event.
    QElapsedTimer waited;
    waited.start();
    int nudges = 0;
    while (!managed && !deadline.hasExpired() && Running() && probe.state() == QProcess::Running) {
        // The manager sets WM_STATE on a window it has taken.
        state = Run(QStringLiteral("xprop"),
                    {QStringLiteral("-name"), probeName, QStringLiteral("WM_STATE")});
        managed = state.contains(QLatin1String("Normal"));
        if (!managed && waited.elapsed() > 5000 + 2000 * nudges)
            nudgeRoot(++nudges);
        if (!managed)
            pause();
    }
    if (nudges + startNudges > 0)
        Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-remove"), nudge});
    if (nudges > 0) {
        qWarning("%s %s the probe's window after %d events on the root window, %lld ms",
                 qPrintable(program), managed ? "took" : "still had not taken", nudges,
                 waited.elapsed());
    }
    if (!managed)
        qWarning("%s did not take a probe's window: manager %s, probe %s, last WM_STATE: %s",
                 qPrintable(program), Running() ? "running" : "ended",
                 probe.state() == QProcess::Running ? "running" : "ended",
                 qPrintable(state.simplified()));
    if (!managed) {
        qWarning("the probe's window: %s",
                 qPrintable(Run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), probeName})
                                .simplified()));
        ReportStacks("the manager", FProcess.processId());
        ReportStacks("the probe", probe.processId());
    }
    probe.terminate();
    if (!probe.waitForFinished(5000))
        probe.kill();
    probe.waitForFinished(2000);
    return managed;
}

QString WindowManagerName() {
    return qEnvironmentVariable("TUMBALO_WM");
}

namespace {

QString Run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

void ReportStacks(const char* whose, qint64 pid) {
    QProcess gdb;
    gdb.start(QStringLiteral("gdb"),
              {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
               QStringLiteral("-ex"), QStringLiteral("thread apply all bt 30")});
    if (gdb.waitForFinished(60000))
        qWarning("%s:\n%s", whose, gdb.readAllStandardOutput().constData());
}

} // namespace

bool WindowManaged() {
    // wmctrl -m fails unless a window manager has announced itself on the root window.
    int status = -1;
    Run(QStringLiteral("wmctrl"), {QStringLiteral("-m")}, &status);
    return status == 0;
}

QString Xdotool(const QStringList& args) {
    return Run(QStringLiteral("xdotool"), args);
}

QString Wmctrl(const QStringList& args) {
    return Run(QStringLiteral("wmctrl"), args);
}

void CloseWindow(const QString& window) {
    Wmctrl({QStringLiteral("-i"), QStringLiteral("-c"), window});
}

QRect WindowGeometry(const QString& window) {
    const QString shell =
        Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    QRect r;
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (line.startsWith(QLatin1String("X=")))
            r.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            r.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            r.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            r.setHeight(value);
    }
    return r;
}

QStringList FindWindows(qint64 pid, const QString& namePattern) {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid),
                    QStringLiteral("--name"), namePattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void RaiseWindow(const QString& window) {
    if (WindowManaged())
        Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    else
        Xdotool({QStringLiteral("windowraise"), window});
}

void Drag(const QPoint& from, const QPoint& by) {
    Xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    Settle(50);
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    Settle(50);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + by * step / 4;
        Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        Settle(30);
    }
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void DragWindow(const QString& window, const QPoint& from, const QPoint& by, qint64 late) {
    const auto moveTo = [](const QPoint& at) {
        Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    };
    const QPoint start = WindowGeometry(window).topLeft();
    moveTo(from);
    Settle(50);
    if (late)
        ::kill(pid_t(late), SIGSTOP);
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step) {
        if (late && step == 3)
            ::kill(pid_t(late), SIGCONT);
        moveTo(from + by * step / 4);
        Settle(30);
    }
    // A window manager moves the window only from the first motion after it has read
    // the request; until the window moves, the pointer keeps stirring at the end.
    const QPoint end = from + by;
    QDeadlineTimer deadline(5000);
    for (int nudge = 1; WindowGeometry(window).topLeft() == start && !deadline.hasExpired();
         nudge = -nudge) {
        moveTo(end + QPoint(nudge, 0));
        Settle(50);
    }
    moveTo(end);
    Settle(50);
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

QImage GrabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

void Settle(int ms) {
    QTest::qWait(ms);
}

QStringList WholeLeakStacks() {
    const QByteArray asan = qgetenv("ASAN_OPTIONS");
    if (asan.isEmpty())
        return {};
    return {QString::fromLocal8Bit("ASAN_OPTIONS=" + asan + ":fast_unwind_on_malloc=0")};
}

TGameProcess::TGameProcess() = default;

TGameProcess::~TGameProcess() {
    Stop();
}

void ReportStuck(qint64 pid) {
    const QStringList ids =
        Xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                 QString::number(pid), QStringLiteral("--name"), QStringLiteral(".*")})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        qWarning(
            "its window %s: %s", qPrintable(id),
            qPrintable(Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).simplified()));
        qWarning("its window's states: %s",
                 qPrintable(Run(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), id, QStringLiteral("WM_STATE"),
                                 QStringLiteral("_NET_WM_STATE"), QStringLiteral("WM_HINTS")})
                                .simplified()));
    }
    // A window manager that died with the map request in its queue leaves the window unmapped.
    int managerStatus = -1;
    const QString manager = Run(QStringLiteral("wmctrl"), {QStringLiteral("-m")}, &managerStatus);
    qWarning("window manager (wmctrl -m, status %d): %s", managerStatus,
             qPrintable(manager.simplified()));
    qWarning("window managers running: %s",
             qPrintable(Run(QStringLiteral("pgrep"),
                            {QStringLiteral("-a"), QStringLiteral("-x"), QStringLiteral("openbox")})
                            .simplified()));
    ReportStacks("its threads", pid);
}

bool TGameProcess::Start(const QStringList& extraEnvironment, const QString& program,
                         const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString& entry : extraEnvironment) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq > 0)
            env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.start(program.isEmpty() ? QStringLiteral(TUMBALO_EXE) : program, arguments);
    if (!FProcess.waitForStarted(5000)) {
        qWarning("the game did not start: %s", qPrintable(FProcess.errorString()));
        return false;
    }
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && Running()) {
        const QStringList ids = FindWindows(FProcess.processId(), QStringLiteral("^Tumbalo$"));
        if (!ids.isEmpty()) {
            FWindow = ids.first();
            Settle(300); // first paint
            return true;
        }
        QTest::qWait(50);
    }
    if (Running()) {
        qWarning("the game showed no window in 20 s");
        ReportStuck(FProcess.processId());
    } else
        qWarning("the game ended before its window showed: %s %d",
                 FProcess.exitStatus() == QProcess::NormalExit ? "status" : "signal",
                 FProcess.exitCode());
    return false;
}

void TGameProcess::Stop() {
    if (!Running())
        return;
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000))
        FProcess.kill();
    FProcess.waitForFinished(2000);
}

int TGameProcess::WaitForExit(int ms) {
    const bool ended = !Running() || FProcess.waitForFinished(ms);
    if (!ended) {
        qWarning("the game did not end in %d ms", ms);
        ReportStuck(FProcess.processId());
        return -1;
    }
    if (FProcess.exitStatus() != QProcess::NormalExit)
        return -1;
    return FProcess.exitCode();
}

QRect TGameProcess::Geometry() const {
    return WindowGeometry(FWindow);
}

void TGameProcess::ClickAt(int x, int y) const {
    const QRect g = Geometry();
    Xdotool(
        {QStringLiteral("mousemove"), QString::number(g.left() + x), QString::number(g.top() + y)});
    Settle(50);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

int RunOnXServer(int argc, char** argv, const std::function<int(int, char**)>& run) {
    TXServer server;
    // TUMBALO_X11_SCREEN=WxH: a screen of another size than the usual 1280 x 1024.
    const QList<QByteArray> size = qgetenv("TUMBALO_X11_SCREEN").split('x');
    const bool sized = size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0;
    if (!(sized ? server.Start(size[0].toInt(), size[1].toInt()) : server.Start())) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    TWindowManager manager;
    if (!WindowManagerName().isEmpty() && !manager.Start(WindowManagerName())) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(WindowManagerName()));
        return 1;
    }
    int result;
    {
        QApplication app(argc, argv);
        result = run(argc, argv);
    }
    return result;
}
