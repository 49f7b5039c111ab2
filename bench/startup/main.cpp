// bench_startup [--game EXE] [--build DIR] [--runs N] [--earlier EXE [--earlier-build DIR]]
//               [--wayland no]
// The game (by default this build's) against a bare Qt window of the same size with one
// label, started alternately N times each (default 7), medians side by side:
//  - the installed size of the package (cmake --install --strip of DIR);
//  - on X11 (a private Xvfb): exec to the first painted window, a click sent the moment
//    the window appears to the pixels answering it, peak and own memory, threads and
//    the CPU used in the first 3 s after exec, left alone and with a card clicked at the
//    first frame;
//  - on Wayland (a private headless weston): exec to the first buffer committed (from
//    the client's protocol log, in a run of its own), memory, threads and the CPU of
//    the first 3 s; memory against the same program on X11.
// --earlier adds a column for another build of the game, started in turn with the others;
// --earlier-build its build folder, for its installed size.
#include "ProcessStatus.h"
#include "x11/WestonFixture.h"
#include "x11/X11Fixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

constexpr QSize WindowSize(760, 564);
// Card 1's centre in the game's window.
constexpr QPoint ClickPoint(14 + 37, 14 + 43);

int Threads(qint64 pid) {
    return int(QDir(QStringLiteral("/proc/%1/task").arg(pid))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

double Median(QList<double> values) {
    values.removeAll(-1);
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct TFigures {
    QList<double> FirstFrameMs, ClickMs, LaterClickMs, Cpu3s, PlayedCpu3s, PeakMb, AnonMb, Threads;
};

// A program started with a fresh settings folder and, as in a login session, a runtime
// folder of its own (without one, the sound library tries every folder name it made in
// /tmp for earlier settings folders before it finds a new one). Its CPU time is taken from the
// system's account of the ended process, all its threads included, to the microsecond.
class TProgram {
public:
    TProgram(const QString& program, const QStringList& args, const QStringList& env) {
        QProcessEnvironment e = SessionEnvironment(FConfig.path(), FRuntime.path());
        for (const QString& entry : env)
            e.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        FArgs << QFile::encodeName(program);
        for (const QString& a : args)
            FArgs << a.toLocal8Bit();
        for (const QString& entry : e.toStringList())
            FEnv << entry.toLocal8Bit();
    }
    ~TProgram() { End(); }
    bool Start() {
        std::vector<char*> argv, envp;
        for (QByteArray& a : FArgs)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (QByteArray& e : FEnv)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        FClock.start();
        return posix_spawn(&FPid, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0;
    }
    qint64 Pid() const { return FPid; }
    qint64 Elapsed() const { return FClock.elapsed(); }
    double ElapsedMs() const { return double(FClock.nsecsElapsed()) / 1e6; }
    // Ends the program at once; the CPU seconds it used, or -1.
    double End() {
        if (FPid <= 0)
            return -1;
        kill(FPid, SIGKILL);
        rusage usage{};
        int status = 0;
        const bool ended = wait4(FPid, &status, 0, &usage) == FPid;
        FPid = -1;
        if (!ended)
            return -1;
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    // The figures of the process 3 s after it was started; it ends then.
    void At3s(TFigures& f) {
        WaitFor3s();
        f.Threads.append(Threads(Pid()));
        f.PeakMb.append(StatusMb(Pid(), "VmHWM"));
        f.AnonMb.append(StatusMb(Pid(), "RssAnon"));
        f.Cpu3s.append(End());
    }
    // Its CPU in the first 3 s; it ends then.
    double CpuAt3s() {
        WaitFor3s();
        return End();
    }

private:
    void WaitFor3s() const {
        while (Elapsed() < 3000)
            QTest::qWait(int(std::max<qint64>(1, 3000 - Elapsed())));
    }
    QTemporaryDir FConfig, FRuntime;
    QList<QByteArray> FArgs, FEnv;
    pid_t FPid = -1;
    QElapsedTimer FClock;
};

// Fake input through an X connection of its own: no process to start between the
// moment the window appears and the click.
class TPointer {
public:
    TPointer() : FC(xcb_connect(nullptr, nullptr)) {
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FC)).data->root;
    }
    ~TPointer() { xcb_disconnect(FC); }
    void Move(QPoint at) {
        xcb_test_fake_input(FC, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, FRoot, int16_t(at.x()),
                            int16_t(at.y()), 0);
        Sync();
    }
    void Click() {
        xcb_test_fake_input(FC, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, FRoot, 0, 0, 0);
        xcb_test_fake_input(FC, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, FRoot, 0, 0, 0);
        Sync();
    }

private:
    void Sync() { free(xcb_get_input_focus_reply(FC, xcb_get_input_focus(FC), nullptr)); }
    xcb_connection_t* FC;
    xcb_window_t FRoot;
};

QImage Probe(QPoint centre, int size) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, centre.x() - size / 2, centre.y() - size / 2, size, size)
        .toImage();
}

// The time from a click to the pixels at its place changing.
double ClickAnswer(TPointer& pointer, QPoint target) {
    const QImage shown = Probe(target, 6);
    QElapsedTimer answer;
    answer.start();
    pointer.Click();
    while (answer.elapsed() < 2000 && Probe(target, 6) == shown)
        usleep(200);
    return answer.elapsed() < 2000 ? double(answer.nsecsElapsed()) / 1e6 : -1;
}

// What a run on the X server does once the window is painted: nothing until the
// figures at 3 s; a click at once and another 3 s later; a click at once and the CPU at
// 3 s, as when a child starts to play straight away.
enum class TRun { Alone, Clicks, Played };

void RunOnX11(const QString& program, const QStringList& args, TRun run, TFigures& f) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen->geometry().center();
    const QPoint topLeft = centre - QPoint(WindowSize.width() / 2, WindowSize.height() / 2);
    const QPoint target = topLeft + ClickPoint;
    TPointer pointer;
    pointer.Move(target);
    // The window of the run before has gone.
    QTest::qWait(300);
    const QImage before = Probe(centre, 16);
    TProgram p(program, args, {QStringLiteral("QT_QPA_PLATFORM=xcb")});
    if (!p.Start())
        return;
    while (p.Elapsed() < 20000 && Probe(centre, 16) == before)
        usleep(200);
    f.FirstFrameMs.append(p.ElapsedMs());
    if (run == TRun::Played) {
        ClickAnswer(pointer, target);
        f.PlayedCpu3s.append(p.CpuAt3s());
        return;
    }
    if (run == TRun::Clicks) {
        f.ClickMs.append(ClickAnswer(pointer, target));
        // The same once start-up is long over, on the next card.
        QTest::qWait(3000);
        const QPoint next = target + QPoint(78, 0);
        pointer.Move(next);
        QTest::qWait(100);
        f.LaterClickMs.append(ClickAnswer(pointer, next));
        return;
    }
    p.At3s(f);
}

// One run on the compositor. With the protocol log on, the time to the first buffer
// committed to a surface; without, the figures at 3 s.
void RunOnWayland(const TWeston& weston, const QString& program, const QStringList& args, bool log,
                  TFigures& f) {
    QTest::qWait(300);
    QStringList env = weston.Environment(false);
    if (!log) {
        TProgram p(program, args, env);
        if (p.Start())
            p.At3s(f);
        return;
    }
    QTemporaryDir config;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    env << QStringLiteral("WAYLAND_DEBUG=1") << QStringLiteral("XDG_CONFIG_HOME=") + config.path();
    for (const QString& entry : env)
        e.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(e);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return;
    static const QRegularExpression attach(
        QStringLiteral("(wl_surface@\\d+)\\.attach\\(wl_buffer@"));
    QString attached;
    QByteArray pending;
    while (clock.elapsed() < 20000 && p.state() == QProcess::Running) {
        p.waitForReadyRead(5);
        pending += p.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end));
            pending.remove(0, end + 1);
            if (attached.isEmpty()) {
                const auto m = attach.match(line);
                if (m.hasMatch())
                    attached = m.captured(1);
            } else if (line.contains(attached + QStringLiteral(".commit()"))) {
                f.FirstFrameMs.append(double(clock.nsecsElapsed()) / 1e6);
                p.kill();
                p.waitForFinished(5000);
                return;
            }
        }
    }
    p.kill();
    p.waitForFinished(5000);
}

// The installed size as the package states it: every file and folder in whole KiB.
double InstalledKib(const QString& build) {
    QTemporaryDir prefix;
    QProcess install;
    install.start(QStringLiteral(CMAKE_COMMAND_PATH),
                  {QStringLiteral("--install"), build, QStringLiteral("--prefix"), prefix.path(),
                   QStringLiteral("--strip")});
    if (!install.waitForFinished(60000) || install.exitCode() != 0)
        return -1;
    qint64 kib = 0;
    QDirIterator it(prefix.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        kib += info.isDir() ? 4 : (info.size() + 1023) / 1024;
    }
    return double(kib);
}

// One figure of each program: the game, the bare window and, when given, an earlier
// build of the game; ratios against the bare window.
struct TColumns {
    const TFigures* Game;
    const TFigures* Bare;
    const TFigures* Earlier;
};

void Row(const char* what, const TColumns& c, QList<double> TFigures::*figure, double scale,
         const char* unit, int decimals) {
    const auto value = [&](const TFigures* f) {
        const double v = f ? Median(f->*figure) : -1;
        return v < 0 ? -1 : v * scale;
    };
    const double game = value(c.Game), bare = value(c.Bare), earlier = value(c.Earlier);
    std::printf("%-40s %9.*f %9.*f", what, decimals, game, decimals, bare);
    if (c.Earlier)
        std::printf(" %9.*f", decimals, earlier);
    std::printf(" %-3s", unit);
    if (bare > 0 && game >= 0) {
        std::printf(" ratio %.2f", game / bare);
        if (c.Earlier && earlier >= 0)
            std::printf(" (earlier %.2f)", earlier / bare);
    }
    std::printf("\n");
}

void Report(const char* platform, const TColumns& c, bool x11) {
    std::printf("\n%-40s %9s %9s%s\n", platform, "Tumbalo", "bare", c.Earlier ? "   earlier" : "");
    Row(x11 ? "ms exec to first painted window" : "ms exec to first buffer (protocol log)", c,
        &TFigures::FirstFrameMs, 1, "ms", 1);
    if (x11) {
        Row("ms a click at the first frame, answered", c, &TFigures::ClickMs, 1, "ms", 2);
        Row("ms the same 3 s later", c, &TFigures::LaterClickMs, 1, "ms", 2);
    }
    Row("CPU-ms in the first 3 s", c, &TFigures::Cpu3s, 1000, "ms", 0);
    if (x11)
        Row("the same, a card clicked at the first frame", c, &TFigures::PlayedCpu3s, 1000, "ms",
            0);
    Row("peak RSS at 3 s", c, &TFigures::PeakMb, 1, "MB", 1);
    Row("own (anonymous) RSS at 3 s", c, &TFigures::AnonMb, 1, "MB", 1);
    Row("threads at 3 s", c, &TFigures::Threads, 1, "", 0);
}

// The bare window: a label, and a click paints a card-sized patch where it lands.
class TBare : public QWidget {
public:
    TBare() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setWindowTitle(QStringLiteral("Bare"));
        setFixedSize(WindowSize);
        auto* label = new QLabel(QStringLiteral("Bare window"), this);
        label->move(670, 40);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        FPatch = QRect(event->position().toPoint() - QPoint(37, 43), QSize(74, 86));
        update(FPatch);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 120, 60));
        if (!FPatch.isNull())
            painter.fillRect(FPatch, QColor(250, 240, 220));
    }

private:
    QRect FPatch;
};

int Bare(int argc, char** argv) {
    QApplication app(argc, argv);
    TBare w;
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    w.move(desktop.center() - w.rect().center());
    w.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return Bare(argc, argv);
    QString game = QStringLiteral(TUMBALO_EXE);
    QString build = QStringLiteral(TUMBALO_BINARY_DIR);
    int runs = 7;
    bool wayland = true;
    QString earlier, earlierBuild;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray opt(argv[i]);
        if (opt == "--game")
            game = QString::fromLocal8Bit(argv[i + 1]);
        else if (opt == "--build")
            build = QString::fromLocal8Bit(argv[i + 1]);
        else if (opt == "--runs")
            runs = std::max(1, atoi(argv[i + 1]));
        else if (opt == "--earlier")
            earlier = QString::fromLocal8Bit(argv[i + 1]);
        else if (opt == "--earlier-build")
            earlierBuild = QString::fromLocal8Bit(argv[i + 1]);
        else if (opt == "--wayland")
            wayland = QByteArray(argv[i + 1]) != "no";
    }
    return RunOnXServer(argc, argv, [&](int, char**) {
        const QString self = QCoreApplication::applicationFilePath();
        const QStringList bareArgs = {QStringLiteral("--bare")};
        std::printf("game %s\n", qPrintable(game));
        if (!earlier.isEmpty())
            std::printf("earlier %s\n", qPrintable(earlier));
        std::printf("%-40s %9.0f KiB (at most 4000)\n", "installed size", InstalledKib(build));
        if (!earlierBuild.isEmpty())
            std::printf("%-40s %9.0f KiB\n", "installed size, earlier", InstalledKib(earlierBuild));

        TFigures gameX, bareX, earlierX;
        for (int run = 0; run < runs; ++run) {
            for (TRun kind : {TRun::Alone, TRun::Clicks, TRun::Played}) {
                RunOnX11(self, bareArgs, kind, bareX);
                RunOnX11(game, {}, kind, gameX);
                if (!earlier.isEmpty())
                    RunOnX11(earlier, {}, kind, earlierX);
            }
        }
        Report("X11", {&gameX, &bareX, earlier.isEmpty() ? nullptr : &earlierX}, true);
        if (!wayland)
            return 0;

        TWeston weston;
        if (!weston.Start(TWeston::TBackend::Headless, false)) {
            std::printf("\nWayland: weston did not start\n");
            return 0;
        }
        TFigures gameW, bareW, earlierW;
        for (int run = 0; run < runs; ++run) {
            for (bool log : {false, true}) {
                RunOnWayland(weston, self, bareArgs, log, bareW);
                RunOnWayland(weston, game, {}, log, gameW);
                if (!earlier.isEmpty())
                    RunOnWayland(weston, earlier, {}, log, earlierW);
            }
        }
        Report("Wayland", {&gameW, &bareW, earlier.isEmpty() ? nullptr : &earlierW}, false);
        std::printf("%-40s %9.2f %9.2f", "peak RSS, Wayland against X11",
                    Median(gameW.PeakMb) / Median(gameX.PeakMb),
                    Median(bareW.PeakMb) / Median(bareX.PeakMb));
        if (!earlier.isEmpty())
            std::printf(" %9.2f", Median(earlierW.PeakMb) / Median(earlierX.PeakMb));
        std::printf("     (the game: at most 1.20)\n");
        return 0;
    });
}
