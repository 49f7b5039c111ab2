// bench_idle: prints side by side, measured in one run on a private Xvfb:
//  - CPU seconds per second of WaitMs(1000) and of a plain sleeping event loop;
//  - idle CPU, time to the first painted window and peak memory of the game and
//    of a bare Qt window of the same size (this program with --bare).
#include "ProcessStatus.h"
#include "windows/SystemClock.h"
#include "x11/X11Fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// CPU seconds used per wall second by one call of the wait.
template <typename Wait> double CpuPerSecond(Wait wait, int rounds) {
    double cpu = 0, wall = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer w;
        const double c0 = CpuSeconds();
        w.start();
        wait();
        cpu += CpuSeconds() - c0;
        wall += double(w.nsecsElapsed()) / 1e9;
    }
    return cpu / wall;
}

// utime + stime of a process, in seconds.
double ProcessCpu(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

struct TProgramFigures {
    double PaintedMs = -1, PeakMb = -1, AnonMb = -1, IdlePercent = -1;
};

TProgramFigures Measure(const QString& program, const QStringList& args, int idleSeconds) {
    TProgramFigures f;
    // A runtime folder of its own, as in a login session.
    QTemporaryDir config, runtime;
    QProcess p;
    QProcessEnvironment env = SessionEnvironment(config.path(), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    // Both windows are centred on the screen: the first paint is the moment the
    // pixels at the centre stop being the bare root window's.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen->geometry().center();
    const auto probe = [&] {
        return screen->grabWindow(0, centre.x() - 8, centre.y() - 8, 16, 16).toImage();
    };
    const QImage before = probe();
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return f;
    while (clock.elapsed() < 20000 && probe() == before)
        QTest::qWait(1);
    f.PaintedMs = double(clock.elapsed());
    if (idleSeconds == 0) {
        f.PeakMb = StatusMb(p.processId(), "VmHWM");
        f.AnonMb = StatusMb(p.processId(), "RssAnon");
        p.terminate();
        p.waitForFinished(5000);
        return f;
    }
    QTest::qWait(2000); // let start-up settle before measuring idle
    const double c0 = ProcessCpu(p.processId());
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(idleSeconds * 1000);
    f.IdlePercent = 100.0 * (ProcessCpu(p.processId()) - c0) / (double(wall.elapsed()) / 1000.0);
    f.PeakMb = StatusMb(p.processId(), "VmHWM");
    f.AnonMb = StatusMb(p.processId(), "RssAnon");
    p.terminate();
    if (!p.waitForFinished(5000))
        p.kill();
    return f;
}

int Bare(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
    w.setWindowTitle(QStringLiteral("Bare"));
    w.setFixedSize(760, 564);
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    w.move(desktop.center() - w.rect().center());
    w.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--bare")
        return Bare(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(2, atoi(argv[1])) : 10;
    return RunOnXServer(argc, argv, [idleSeconds](int, char**) {
        TSystemClock clock;
        const double waitCpu = CpuPerSecond([&] { clock.WaitMs(1000); }, 3);
        const double loopCpu = CpuPerSecond(
            [] {
                QEventLoop loop;
                QTimer::singleShot(1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
                loop.exec();
            },
            3);
        std::printf("%-38s %12s %12s\n", "", "Tumbalo", "baseline");
        std::printf("%-38s %12.6f %12.6f\n", "CPU-s per s: WaitMs(1000) / event loop", waitCpu,
                    loopCpu);
        // Start-up is noisy: both programs are started five times, alternately, and the
        // medians compared; idle CPU and memory come from the last run of each.
        QList<double> bareStarts, gameStarts;
        TProgramFigures bare, tumbalo;
        for (int run = 0; run < 5; ++run) {
            const int idle = run == 4 ? idleSeconds : 0;
            bare =
                Measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, idle);
            tumbalo = Measure(QStringLiteral(TUMBALO_EXE), {}, idle);
            bareStarts.append(bare.PaintedMs);
            gameStarts.append(tumbalo.PaintedMs);
        }
        std::sort(bareStarts.begin(), bareStarts.end());
        std::sort(gameStarts.begin(), gameStarts.end());
        std::printf("%-38s %12.0f %12.0f  (ratio %.2f)\n",
                    "ms to first painted window, median of 5", gameStarts[2], bareStarts[2],
                    gameStarts[2] / bareStarts[2]);
        std::printf("%-38s %12.1f %12.1f  (ratio %.2f)\n", "peak RSS, MB", tumbalo.PeakMb,
                    bare.PeakMb, tumbalo.PeakMb / bare.PeakMb);
        std::printf("%-38s %12.1f %12.1f  (ratio %.2f)\n", "own (anonymous) RSS, MB",
                    tumbalo.AnonMb, bare.AnonMb, tumbalo.AnonMb / bare.AnonMb);
        std::printf("%-38s %12.3f %12.3f\n", "idle CPU, % of a core (countdown on)",
                    tumbalo.IdlePercent, bare.IdlePercent);
        return 0;
    });
}
