// The clips as a listener hears them: played through a private sound server with a null
// sink whose monitor is recorded, so what reached the speakers can be compared with the
// clips sample by sample.
#include "PulseFixture.h"
#include "media/WaveList.h"
#include "sound/ClipPlayer.h"
#include "sound/ClipStream.h"
#include "sound/WaveFile.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QTest>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>

namespace {

constexpr int Rate = TRecorder::Rate;

const TWaveList& Clips() {
    static const TWaveList clips = LoadClips();
    return clips;
}

// The sample bytes of a clip in the stream format (clips 1 and 2 are stored in it).
QByteArray Pcm(int n) {
    TWaveClip clip;
    ParseWave(Clips().Item(n), clip);
    return clip.Data.toByteArray();
}

// From the first to the last sample that is not silent, in seconds.
double AudibleSeconds(int n) {
    TWaveClip clip;
    ParseWave(Clips().Item(n), clip);
    const int count = int(clip.Data.size() / (clip.Bits / 8));
    auto silent = [&](int i) {
        return clip.Bits == 8 ? quint8(clip.Data[i]) == 128
                              : qFromLittleEndian<qint16>(clip.Data.data() + 2 * i) == 0;
    };
    int first = 0, last = count - 1;
    while (first < count && silent(first))
        ++first;
    while (last > first && silent(last))
        --last;
    return double(last / clip.Channels - first / clip.Channels + 1) / clip.Rate;
}

double PeakOf(int n) {
    TWaveClip clip;
    ParseWave(Clips().Item(n), clip);
    double peak = 0;
    for (qint64 i = 0; i < clip.Data.size() / (clip.Bits / 8); ++i)
        peak = qMax(peak,
                    clip.Bits == 8
                        ? std::abs(quint8(clip.Data[i]) - 128) / 128.0
                        : std::abs(qFromLittleEndian<qint16>(clip.Data.data() + 2 * i)) / 32768.0);
    return peak;
}

bool WaitUntil(const std::function<bool()>& done, int ms = 15000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

struct TSegment {
    qint64 Start = 0, End = 0; // first and last sounding frame
    int Peak = 0;
};

// A second run of this program that plays without a usable server and tells what happened.
int ChildMain(const QByteArray& mode) {
    QStringList reports;
    Toolkit::SetErrorReporter([&](const QString& text) { reports << text; });
    std::printf("outputs=%d\n", int(QMediaDevices::audioOutputs().size()));
    {
        TClipPlayer player(Clips(), Toolkit::ShowError);
        if (mode == "server-gone") {
            player.Play(1);
            QTest::qWait(200);
            std::printf("ready\n");
            std::fflush(stdout);
            std::string line;
            std::getline(std::cin, line); // the parent has ended the server
            QTest::qWait(300);
            player.Play(0);
            player.Play(3);
            player.Play(1);
        } else {
            for (int n = 0; n < 4; ++n)
                player.Play(n);
            QTest::qWait(300);
        }
    }
    std::printf("reports=%d\n", int(reports.size()));
    for (QString text : reports)
        std::printf("report=%s\n", qPrintable(text.replace(QStringLiteral("\r\n"), "|")));
    return 0;
}

} // namespace

class PlaybackTest : public QObject {
    Q_OBJECT

    TPulseServer FServer;
    std::unique_ptr<TRecorder> FRecorder;
    QStringList FReports;

    qint64 Frames() { return FRecorder->Frames(); }

    // Stretches of sound after frame from, apart where at least 300 ms are silent.
    QList<TSegment> Segments(qint64 from) {
        QList<TSegment> segments;
        const qint64 end = Frames();
        for (qint64 i = from; i < end; ++i) {
            const int level =
                qMax(std::abs(FRecorder->Sample(i, 0)), std::abs(FRecorder->Sample(i, 1)));
            if (level == 0)
                continue;
            if (segments.isEmpty() || i - segments.last().End > Rate * 3 / 10)
                segments.append({i, i, 0});
            segments.last().End = i;
            segments.last().Peak = qMax(segments.last().Peak, level);
        }
        return segments;
    }
    // Waits for sound after from; its first frame, or -1.
    qint64 WaitForSound(qint64 from) {
        qint64 start = -1;
        WaitUntil([&] {
            const QList<TSegment> s = Segments(from);
            start = s.isEmpty() ? -1 : s.first().Start;
            return start >= 0;
        });
        return start;
    }
    // Waits until sound has come after from and half a second of silence has followed it.
    bool WaitForSoundToEnd(qint64 from) {
        return WaitUntil([&] {
            const QList<TSegment> s = Segments(from);
            return !s.isEmpty() && Frames() - s.last().End > Rate / 2;
        });
    }
    bool WaitForFrames(qint64 frames) {
        return WaitUntil([&] { return Frames() >= frames; });
    }
    // The first frame at or after from where pcm was recorded unchanged, or -1.
    qint64 Find(const QByteArray& pcm, qint64 from) {
        qint64 at = FRecorder->Bytes().indexOf(pcm, from * 4);
        while (at >= 0 && at % 4)
            at = FRecorder->Bytes().indexOf(pcm, at + 1);
        return at < 0 ? -1 : at / 4;
    }

private slots:
    void initTestCase() {
        if (!TPulseServer::Installed())
            QSKIP("pulseaudio and pulseaudio-utils are not installed");
        QString error;
        QVERIFY2(FServer.Start(&error), qPrintable(error));
        // Before the first device query: Qt connects to the server once per process.
        qputenv("PULSE_SERVER", FServer.Address().toLocal8Bit());
        FRecorder = std::make_unique<TRecorder>(FServer);
        QVERIFY2(FRecorder->Start(&error), qPrintable(error));
        QVERIFY(WaitUntil([&] { return Frames() > 0; }));
        Toolkit::SetErrorReporter([this](const QString& text) { FReports << text; });
    }
    void cleanupTestCase() {
        Toolkit::SetErrorReporter({});
        if (FRecorder)
            FRecorder->Stop();
        FServer.Stop();
    }
    void init() { FReports.clear(); }

    void eachClipIsHeard_data() {
        QTest::addColumn<int>("clip");
        QTest::newRow("0 card") << 0;
        QTest::newRow("1 pair") << 1;
        QTest::newRow("2 unicorn") << 2;
        QTest::newRow("3 high score") << 3;
    }
    // Every clip reaches the sink whole: as long and as loud as it is, the short click too;
    // the clips stored in the sink's format arrive sample for sample.
    void eachClipIsHeard() {
        QFETCH(int, clip);
        TClipPlayer player(Clips(), Toolkit::ShowError);
        const qint64 mark = Frames();
        player.Play(clip);
        QVERIFY(WaitForSoundToEnd(mark));
        const QList<TSegment> segments = Segments(mark);
        QCOMPARE(segments.size(), 1);
        const double heard = double(segments[0].End - segments[0].Start + 1) / Rate;
        QVERIFY2(
            std::abs(heard - AudibleSeconds(clip)) <= 0.003,
            qPrintable(QStringLiteral("heard %1 s of %2 s").arg(heard).arg(AudibleSeconds(clip))));
        const double peak = segments[0].Peak / 32768.0;
        QVERIFY2(std::abs(peak - PeakOf(clip)) <= 0.02 * PeakOf(clip),
                 qPrintable(QStringLiteral("peak %1 of %2").arg(peak).arg(PeakOf(clip))));
        if (clip == 1 || clip == 2)
            QVERIFY(Find(Pcm(clip), mark) >= 0);
        QVERIFY(FReports.isEmpty());
    }

    // A clip started while another sounds cuts that one short with a fade of a few
    // milliseconds and then plays whole; the two never sound together.
    void secondClipReplacesFirst() {
        TClipPlayer player(Clips(), Toolkit::ShowError);
        const qint64 mark = Frames();
        player.Play(2);
        const qint64 start = WaitForSound(mark);
        QVERIFY(start >= 0);
        QVERIFY(WaitForFrames(start + Rate * 4 / 10));
        player.Play(1);
        QVERIFY(WaitForSoundToEnd(mark));
        const QList<TSegment> segments = Segments(mark);
        QCOMPARE(segments.size(), 1);

        const QByteArray two = Pcm(2), one = Pcm(1);
        const qint64 twoAt = Find(two.first(Rate * 4 / 5), mark); // its first 200 ms
        const qint64 oneAt = Find(one, mark);
        QVERIFY(twoAt >= 0);
        QVERIFY(oneAt > twoAt);
        qint64 kept = 0;
        while (twoAt + kept < oneAt &&
               FRecorder->Bytes().mid((twoAt + kept) * 4, 4) == two.mid(kept * 4, 4))
            ++kept;
        QVERIFY2(kept >= Rate * 3 / 10 && kept < two.size() / 4,
                 qPrintable(QStringLiteral("%1 frames of the first clip").arg(kept)));
        const qint64 fade = oneAt - (twoAt + kept);
        QVERIFY2(fade <= TClipStream::FadeFrames, qPrintable(QString::number(fade)));
        for (qint64 i = 0; i < fade; ++i) {
            for (int c = 0; c < 2; ++c) {
                const int original =
                    qFromLittleEndian<qint16>(two.constData() + 4 * (kept + i) + 2 * c);
                QVERIFY(std::abs(FRecorder->Sample(twoAt + kept + i, c)) <= std::abs(original));
            }
        }
        if (fade > 0) {
            for (int c = 0; c < 2; ++c)
                QVERIFY(std::abs(FRecorder->Sample(oneAt - 1, c)) <= 328); // 1 % of full scale
        }
        QVERIFY(segments[0].Start >= twoAt);
        QVERIFY(segments[0].End < oneAt + one.size() / 4);
        QVERIFY(FReports.isEmpty());
    }

    // An empty clip plays nothing and leaves a sounding clip alone.
    void emptyClipIsSilent() {
        TClipPlayer player(TWaveList({Clips().Item(1), QByteArray()}), Toolkit::ShowError);
        const qint64 mark = Frames();
        player.Play(1);
        player.Play(0);
        const qint64 start = WaitForSound(mark);
        QVERIFY(start >= 0);
        QVERIFY(WaitForFrames(start + Rate / 4));
        player.Play(1);
        QVERIFY(WaitForSoundToEnd(mark));
        QCOMPARE(Segments(mark).size(), 1);
        const qint64 at = Find(Pcm(1), mark);
        QVERIFY(at >= 0);
        QVERIFY(Segments(mark).first().Start >= at);
        QVERIFY(FReports.isEmpty());
    }

    // A clip the system cannot play is reported, and the player goes on with the next.
    void unplayableClipIsReported() {
        TClipPlayer player(TWaveList({QByteArray("RIFF\x04\0\0\0WAVE", 12), Clips().Item(0)}),
                           Toolkit::ShowError);
        const qint64 mark = Frames();
        player.Play(0);
        QCOMPARE(FReports, QStringList{QStringLiteral("A call to an OS function failed.")});
        player.Play(1);
        QVERIFY(WaitForSoundToEnd(mark));
        QCOMPARE(Segments(mark).size(), 1);
        QCOMPARE(FReports.size(), 1);
    }

    // The player ends what it plays when it goes, before its clips are released.
    void destroyingThePlayerStopsTheClip() {
        auto player = std::make_unique<TClipPlayer>(Clips(), Toolkit::ShowError);
        const qint64 mark = Frames();
        player->Play(2);
        const qint64 start = WaitForSound(mark);
        QVERIFY(start >= 0);
        QVERIFY(WaitForFrames(start + Rate * 3 / 10));
        player.reset();
        QVERIFY(WaitForSoundToEnd(mark));
        const QList<TSegment> segments = Segments(mark);
        QCOMPARE(segments.size(), 1);
        QVERIFY(Find(Pcm(2).first(Rate * 4 / 5), mark) >= 0);
        const double heard = double(segments[0].End - segments[0].Start) / Rate;
        QVERIFY2(heard < 1.5, qPrintable(QString::number(heard))); // of 2.5 s
    }

    // With no sound server at all there is no output: nothing plays, nothing is reported.
    void noServerMeansSilence() {
        QTemporaryDir nowhere;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"),
                   QStringLiteral("unix:") + nowhere.filePath(QStringLiteral("none/native")));
        env.insert(QStringLiteral("TUMBALO_SOUND_CHILD"), QStringLiteral("no-server"));
        child.setProcessEnvironment(env);
        const qint64 mark = Frames();
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains("outputs=0\n") && out.contains("reports=0\n"), out.constData());
        QVERIFY(WaitForFrames(Frames() + Rate / 10));
        QVERIFY(Segments(mark).isEmpty());
    }

    // A server that goes away during the run leaves the output listed but unusable: the
    // clips started after that are refused, reported once with the system's code, and
    // the program goes on.
    void lostServerIsReported() {
        TPulseServer other;
        QString error;
        QVERIFY2(other.Start(&error), qPrintable(error));
        QProcess child;
        QProcessEnvironment env = other.ClientEnvironment();
        env.insert(QStringLiteral("TUMBALO_SOUND_CHILD"), QStringLiteral("server-gone"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted(10000));
        QByteArray out;
        QVERIFY(WaitUntil(
            [&] {
                out += child.readAllStandardOutput();
                return out.contains("ready\n") || child.state() == QProcess::NotRunning;
            },
            60000));
        QVERIFY2(out.contains("outputs=1\n"), out.constData());
        other.Stop();
        child.write("go\n");
        QVERIFY(child.waitForFinished(60000));
        out += child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        const QByteArray report = "report=System Error.  Code: 4.|A non-recoverable error has "
                                  "occurred, the audio device is not usable at this time.\n";
        QVERIFY2(out.contains("reports=1\n") && out.count(report) == 1, out.constData());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray child = qgetenv("TUMBALO_SOUND_CHILD");
    if (!child.isEmpty())
        return ChildMain(child);
    PlaybackTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playback.moc"
