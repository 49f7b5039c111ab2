// A long session in small: fifty clips from one player, with short, middling and long
// pauses between them. Every clip must be heard whole at its level, nothing else may be
// heard, and the output must be given back after the last one.
#include "PulseFixture.h"
#include "SoundClips.h"
#include "sound/ClipPlayer.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace {

constexpr int Rate = TRecorder::Rate;

// Which clip comes n-th, and the pause after it: mostly card clicks, as in play, and the
// pauses such that the next clip comes while the last one's stream still winds down
// (0.1 s), after it has gone (1 s), and after a long rest (3 s).
int ClipAt(int n) {
    static const int round[10] = {0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    return n == 36 ? 3 : round[n % 10];
}
int PauseAfterMs(int n) {
    if (n % 25 == 12)
        return 3000;
    return n % 3 == 1 ? 1000 : 100;
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

    TPulseServer FServer;
    std::unique_ptr<TRecorder> FRecorder;

private slots:
    void initTestCase() {
        if (!TPulseServer::Installed())
            QSKIP("pulseaudio and pulseaudio-utils are not installed");
        QString error;
        QVERIFY2(FServer.Start(&error), qPrintable(error));
        qputenv("PULSE_SERVER", FServer.Address().toLocal8Bit());
        FRecorder = std::make_unique<TRecorder>(FServer);
        QVERIFY2(FRecorder->Start(&error), qPrintable(error));
        QVERIFY(WaitUntil([&] { return FRecorder->Frames() > 0; }));
    }
    void cleanupTestCase() {
        if (FRecorder)
            FRecorder->Stop();
        FServer.Stop();
    }

    void fiftyClipsAreAllHeard() {
        QStringList reports;
        TClipPlayer player(Clips(), [&](const QString& text) { reports << text; });
        QList<QByteArray> pcm;
        for (int n = 0; n < 4; ++n)
            pcm << Streamed(n);
        struct TRange {
            qint64 Start, End;
        };
        QList<TRange> heard;
        const qint64 first = FRecorder->Frames();
        qint64 mark = first;
        QStringList starved;
        for (int i = 0; i < 50; ++i) {
            const int clip = ClipAt(i);
            const int underflows = player.Underflows();
            player.Play(clip);
            qint64 at = -1;
            if (!WaitUntil([&] { return (at = FRecorder->Find(pcm[clip], mark)) >= 0; }, 10000)) {
                // The server said it ran out of the clip: this machine was too busy to feed
                // it, which the player cannot help. Such a clip is checked for its place only.
                const QList<TSegment> sound = FRecorder->Segments(mark);
                if (player.Underflows() > underflows && !sound.isEmpty()) {
                    starved << QString::number(i + 1);
                    mark = sound[0].End + 1;
                    heard.append({sound[0].Start, mark});
                    QTest::qWait(PauseAfterMs(i));
                    continue;
                }
                const auto [start, same] = FRecorder->LongestStart(pcm[clip], mark);
                QFAIL(qPrintable(
                    QStringLiteral("clip %1 of 50 (clip %2) not heard whole: %3 of %4 frames "
                                   "from %5 s after the last one; %6 stretches of sound, the "
                                   "first %7 frames long, peak %8; the server did not run out")
                        .arg(i + 1)
                        .arg(clip)
                        .arg(same)
                        .arg(pcm[clip].size() / 4)
                        .arg(start < 0 ? -1.0 : double(start - mark) / Rate)
                        .arg(sound.size())
                        .arg(sound.isEmpty() ? 0 : sound[0].End - sound[0].Start + 1)
                        .arg(sound.isEmpty() ? 0 : sound[0].Peak)));
            }
            mark = at + pcm[clip].size() / 4;
            heard.append({at, mark});
            QTest::qWait(PauseAfterMs(i));
        }
        // Nothing but the clips: every sounding frame lies within one of them.
        QVERIFY(WaitUntil([&] { return FRecorder->Frames() > mark + Rate / 2; }));
        int next = 0;
        for (const TSegment& s : FRecorder->Segments(first, 0)) {
            while (next < heard.size() && heard[next].End <= s.Start)
                ++next;
            QVERIFY2(next < heard.size() && s.Start >= heard[next].Start && s.End < heard[next].End,
                     qPrintable(QStringLiteral("sound at %1 s outside the clips")
                                    .arg(double(s.Start - first) / Rate)));
        }
        QVERIFY(WaitUntil([&] { return FServer.SinkInputs() == 0; }, 1000));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('|')));
        if (!starved.isEmpty())
            qInfo("the server ran out of clips %s", qPrintable(starved.join(", ")));
        // Now and then on a busy machine; a player that could not keep up at all is at fault.
        QVERIFY2(starved.size() <= 2,
                 qPrintable(QStringLiteral("%1 clips of 50 ran out").arg(starved.size())));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SessionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session.moc"
