// The clips as a listener hears them: played through a private sound server with a null
// sink whose monitor is recorded, so what reached the speakers can be compared with the
// clips sample by sample.
#include "PulseFixture.h"
#include "SoundClips.h"
#include "media/WaveList.h"
#include "sound/ClipPlayer.h"
#include "sound/ClipStream.h"
#include "sound/WaveFile.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <memory>

namespace {

constexpr int Rate = TRecorder::Rate;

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

} // namespace

class PlaybackTest : public QObject {
    Q_OBJECT

    TPulseServer FServer;
    std::unique_ptr<TRecorder> FRecorder;
    QStringList FReports;

    qint64 Frames() { return FRecorder->Frames(); }
    QList<TSegment> Segments(qint64 from) { return FRecorder->Segments(from); }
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
    qint64 Find(const QByteArray& pcm, qint64 from) { return FRecorder->Find(pcm, from); }

private slots:
    void initTestCase() {
        if (!TPulseServer::Installed())
            QSKIP("pulseaudio and pulseaudio-utils are not installed");
        QString error;
        QVERIFY2(FServer.Start(&error), qPrintable(error));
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

    // With no sound server at all the game is silent and says nothing.
    void noServerMeansSilence() {
        QTemporaryDir nowhere;
        TServerAddress address(QStringLiteral("unix:") +
                               nowhere.filePath(QStringLiteral("none/native")));
        const qint64 mark = Frames();
        {
            TClipPlayer player(Clips(), Toolkit::ShowError);
            for (int n = 0; n < 4; ++n) {
                player.Play(n);
                QTest::qWait(50);
            }
            QTest::qWait(300);
        }
        QVERIFY(FReports.isEmpty());
        QVERIFY(WaitForFrames(Frames() + Rate / 10));
        QVERIFY(Segments(mark).isEmpty());
    }

    // A server with no output at all is a machine without a sound device: silence, no box.
    void serverWithoutOutputsIsSilent() {
        TPulseServer bare;
        QString error;
        QVERIFY2(bare.Start(&error, TPulseServer::NoOutputs), qPrintable(error));
        TServerAddress address(bare.Address());
        TClipPlayer player(Clips(), Toolkit::ShowError);
        for (int n = 0; n < 4; ++n) {
            player.Play(n);
            QTest::qWait(100);
        }
        QTest::qWait(300);
        QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('|')));
        QCOMPARE(bare.SinkInputs(), 0);
    }

    // While a clip sounds the player holds one stream on the server; within a second of the
    // clip's tail it is gone, so an idle game lets the server sleep. The next clip opens
    // another.
    void outputIsReleasedAfterTheTail() {
        TClipPlayer player(Clips(), Toolkit::ShowError);
        QVERIFY(WaitUntil([&] { return FServer.SinkInputs() == 0; }));
        const QByteArray pcm = Streamed(1);
        for (int round = 0; round < 2; ++round) {
            const qint64 mark = Frames();
            player.Play(1);
            QVERIFY(WaitUntil([&] { return FServer.SinkInputs() == 1; }, 1000));
            qint64 at = -1;
            QVERIFY(WaitUntil([&] { return (at = Find(pcm, mark)) >= 0; }));
            // The clip's last frame is recorded: from here, one second at most.
            QVERIFY(WaitUntil([&] { return FServer.SinkInputs() == 0; }, 1000));
        }
        QVERIFY(FReports.isEmpty());
    }

    // The server killed while a clip plays: the game goes on silently. Once it is back on
    // the same socket, the very next clip is heard whole, with no restart of the game.
    void serverKilledMidClipThenRestarted() {
        TPulseServer other;
        QString error;
        QVERIFY2(other.Start(&error), qPrintable(error));
        TServerAddress address(other.Address());
        auto recorder = std::make_unique<TRecorder>(other);
        QVERIFY2(recorder->Start(&error), qPrintable(error));
        TClipPlayer player(Clips(), Toolkit::ShowError);
        player.Play(2);
        QVERIFY(WaitUntil([&] { return !recorder->Segments(0).isEmpty(); }));
        other.Stop(SIGKILL);
        recorder->Stop();
        for (int n : {0, 1, 3, 0}) {
            player.Play(n);
            QTest::qWait(100);
        }
        QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('|')));

        QVERIFY2(other.Start(&error), qPrintable(error));
        recorder = std::make_unique<TRecorder>(other);
        QVERIFY2(recorder->Start(&error), qPrintable(error));
        QVERIFY(WaitUntil([&] { return recorder->Frames() > 0; }));
        const qint64 mark = recorder->Frames();
        player.Play(0);
        const QByteArray pcm = Streamed(0);
        QVERIFY(WaitUntil([&] { return recorder->Find(pcm, mark) >= 0; }));
        QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('|')));
    }

    // A server that starts only after the game is used from the next clip on.
    void serverStartedLaterIsUsed() {
        TPulseServer other;
        TServerAddress address(other.Address());
        TClipPlayer player(Clips(), Toolkit::ShowError);
        player.Play(0);
        QTest::qWait(200);
        QString error;
        QVERIFY2(other.Start(&error), qPrintable(error));
        TRecorder recorder(other);
        QVERIFY2(recorder.Start(&error), qPrintable(error));
        QVERIFY(WaitUntil([&] { return recorder.Frames() > 0; }));
        const qint64 mark = recorder.Frames();
        player.Play(1);
        const QByteArray pcm = Streamed(1);
        QVERIFY(WaitUntil([&] { return recorder.Find(pcm, mark) >= 0; }));
        QVERIFY(FReports.isEmpty());
    }

    // A clip goes to the output that is the default when it starts: switching the default
    // while the game runs takes the next clip there.
    void followsTheDefaultOutput() {
        TPulseServer other;
        QString error;
        QVERIFY2(other.Start(&error), qPrintable(error));
        QVERIFY(!other
                     .Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                             QStringLiteral("sink_name=second"), QStringLiteral("format=s16le"),
                             QStringLiteral("rate=44100"), QStringLiteral("channels=2")})
                     .isNull());
        // Recordings of the default source follow the default output around: a source of
        // their own keeps the monitors' recorders where they are.
        QVERIFY(!other
                     .Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                             QStringLiteral("source_name=quiet")})
                     .isNull());
        QVERIFY(
            !other.Pactl({QStringLiteral("set-default-source"), QStringLiteral("quiet")}).isNull());
        TServerAddress address(other.Address());
        TRecorder first(other), second(other, QStringLiteral("second.monitor"));
        QVERIFY2(first.Start(&error) && second.Start(&error), qPrintable(error));
        QVERIFY(WaitUntil([&] { return first.Frames() > 0 && second.Frames() > 0; }));
        TClipPlayer player(Clips(), Toolkit::ShowError);
        const QByteArray pcm = Streamed(0);
        struct TCase {
            const char* Default;
            TRecorder* Heard;
            TRecorder* Silent;
        };
        for (const TCase& c : {TCase{"nullsink", &first, &second}, TCase{"second", &second, &first},
                               TCase{"nullsink", &first, &second}}) {
            QVERIFY(
                !other.Pactl({QStringLiteral("set-default-sink"), QString::fromLatin1(c.Default)})
                     .isNull());
            const qint64 heardMark = c.Heard->Frames(), silentMark = c.Silent->Frames();
            player.Play(0);
            QVERIFY2(WaitUntil([&] { return c.Heard->Find(pcm, heardMark) >= 0; }), c.Default);
            QVERIFY(WaitUntil([&] { return other.SinkInputs() == 0; }));
            const QList<TSegment> stray = c.Silent->Segments(silentMark);
            QVERIFY2(
                stray.isEmpty(),
                qPrintable(
                    QStringLiteral("%1: %2 frames heard on the other output, %3 s in")
                        .arg(QString::fromLatin1(c.Default))
                        .arg(stray.isEmpty() ? 0 : stray[0].End - stray[0].Start + 1)
                        .arg(stray.isEmpty() ? 0.0 : double(stray[0].Start - silentMark) / Rate)));
        }
        QVERIFY(FReports.isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlaybackTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playback.moc"
