// bench_sound: a thousand clips played by one player, as in a long afternoon of play, on a
// private sound server whose output is recorded. Prints how many clips were heard whole,
// and the player process's memory and idle CPU after the clips against before them.
//
//   bench_sound [clips] [idle seconds]     (defaults: 1000 and 10)
#include "ProcessStatus.h"
#include "PulseFixture.h"
#include "SoundClips.h"
#include "media/SoundOutput.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

struct TFigures {
    double RssMb = -1, AnonMb = -1, IdlePercent = -1;
};

// The player's CPU seconds so far, as it tells them itself: to the nanosecond, where the
// clock ticks of /proc are too coarse for a process that sleeps.
// Other lines it writes meanwhile are added to out.
double PlayerCpu(QProcess& player, QByteArray& out) {
    player.write("cpu\n");
    double cpu = -1;
    WaitUntil([&] {
        while (player.canReadLine()) {
            const QByteArray line = player.readLine();
            if (line.startsWith("cpu "))
                cpu = line.mid(4).trimmed().toDouble();
            else
                out += line;
        }
        return cpu >= 0 || player.state() == QProcess::NotRunning;
    });
    return cpu;
}

TFigures Measure(QProcess& player, QByteArray& out, int idleSeconds) {
    const qint64 pid = player.processId();
    TFigures f;
    const double c0 = PlayerCpu(player, out);
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(idleSeconds * 1000);
    f.IdlePercent = 100.0 * (PlayerCpu(player, out) - c0) / (double(wall.elapsed()) / 1000.0);
    f.RssMb = StatusMb(pid, "VmRSS");
    f.AnonMb = StatusMb(pid, "RssAnon");
    return f;
}

// The player's side: the game's sound module, driven by lines on stdin ("N" plays clip N,
// "cpu" asks for the CPU seconds the process has used).
int Player(int argc, char** argv) {
    QApplication app(argc, argv);
    Toolkit::SetErrorReporter([](const QString& text) {
        std::printf("report %s\n", qPrintable(QString(text).replace(QStringLiteral("\r\n"), "|")));
        std::fflush(stdout);
    });
    const TWaveList clips = LoadClips();
    std::unique_ptr<ISoundOutput> player =
        OpenSoundOutputFrom(QStringLiteral(TUMBALO_SOUND_MODULE), clips);
    if (!player)
        return 1;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QByteArray command = pending.left(end);
            if (command == "cpu") {
                timespec ts{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
                std::printf("cpu %.9f\n", double(ts.tv_sec) + double(ts.tv_nsec) / 1e9);
                std::fflush(stdout);
            } else {
                player->Play(command.toInt());
            }
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// Clip i of the session, and the pause after it: mostly card clicks; now and then a chime,
// the unicorn's jingle or the high-score clip; every tenth pause long enough for the
// output to be given back, the others so short that the next clip follows the tail.
int ClipAt(int i) {
    return i % 50 == 49 ? 1 + (i / 50) % 3 : 0;
}
int PauseAfterMs(int i) {
    return i % 10 == 9 ? 600 : 50;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--player")
        return Player(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const int idleSeconds = argc > 2 ? std::max(2, atoi(argv[2])) : 10;

    TPulseServer server;
    QString error;
    if (!TPulseServer::Installed() || !server.Start(&error)) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(error));
        return 1;
    }
    TRecorder recorder(server);
    if (!recorder.Start(&error) || !WaitUntil([&] { return recorder.Frames() > 0; })) {
        std::fprintf(stderr, "no recorder: %s\n", qPrintable(error));
        return 1;
    }
    QProcess player;
    QProcessEnvironment env = server.ClientEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    player.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--player")});
    QByteArray out;
    if (!WaitUntil([&] {
            out += player.readAllStandardOutput();
            return out.contains("ready\n") || player.state() == QProcess::NotRunning;
        }) ||
        !out.contains("ready\n")) {
        std::fprintf(stderr, "the player did not start\n");
        return 1;
    }
    QTest::qWait(2000); // start-up settles
    const TFigures before = Measure(player, out, idleSeconds);

    QList<QByteArray> pcm;
    for (int n = 0; n < 4; ++n)
        pcm << Streamed(n);
    int heard = 0;
    QList<int> missed;
    qint64 mark = recorder.Frames();
    QElapsedTimer session;
    session.start();
    const double cpu0 = PlayerCpu(player, out);
    for (int i = 0; i < count; ++i) {
        const int clip = ClipAt(i);
        player.write(QByteArray::number(clip) + '\n');
        qint64 at = -1;
        if (WaitUntil([&] { return (at = recorder.Find(pcm[clip], mark)) >= 0; }, 10000)) {
            ++heard;
            mark = at + pcm[clip].size() / 4;
        } else {
            missed << i;
            mark = recorder.Frames();
        }
        QTest::qWait(PauseAfterMs(i));
        recorder.Discard(mark);
    }
    const double sessionSeconds = double(session.elapsed()) / 1000.0;
    const double sessionCpu = PlayerCpu(player, out) - cpu0;
    QTest::qWait(2000); // the last tail plays and the output is given back
    const int streams = server.SinkInputs();
    const TFigures after = Measure(player, out, idleSeconds);
    out += player.readAllStandardOutput();
    player.closeWriteChannel();
    player.waitForFinished(10000);

    std::printf("%-44s %12s %12s\n", "", "after", "before");
    std::printf("%-44s %12.1f %12.1f  (ratio %.2f)\n", "player RSS, MB", after.RssMb, before.RssMb,
                after.RssMb / before.RssMb);
    std::printf("%-44s %12.1f %12.1f  (ratio %.2f)\n", "player own (anonymous) RSS, MB",
                after.AnonMb, before.AnonMb, after.AnonMb / before.AnonMb);
    std::printf("%-44s %12.4f %12.4f\n", "player idle CPU, % of a core", after.IdlePercent,
                before.IdlePercent);
    std::printf("clips heard whole: %d of %d", heard, count);
    if (!missed.isEmpty()) {
        std::printf(" (missed:");
        for (int i : missed.first(qMin<qsizetype>(missed.size(), 20)))
            std::printf(" %d", i);
        std::printf(")");
    }
    std::printf("\nsession: %.0f s, player CPU %.3f s (%.2f ms a clip); streams left open "
                "afterwards: %d\n",
                sessionSeconds, sessionCpu, 1000.0 * sessionCpu / count, streams);
    const int reports = int(out.count("\nreport ")) + (out.startsWith("report ") ? 1 : 0);
    std::printf("refusals reported: %d\n", reports);
    recorder.Stop();
    server.Stop();
    return heard == count && reports == 0 ? 0 : 2;
}
