// The cards' names as a child hears them beside the clips: played through a private sound
// server with a null sink whose monitor is recorded.
#include "PulseFixture.h"
#include "SoundClips.h"
#include "sound/SoundPlayer.h"
#include "toolkit/Application.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

namespace {

constexpr int Rate = TRecorder::Rate;

// How long a word lasts as the recorder hears it, in its frames.
qint64 HeardFrames(const QString& word, const QString& language) {
    TSynthesizer synthesizer;
    return qint64(synthesizer.Render(word, language).size()) * Rate / TSynthesizer::Rate;
}

} // namespace

class VoiceTest : public QObject {
    Q_OBJECT

    TPulseServer FServer;
    std::unique_ptr<TRecorder> FRecorder;
    QStringList FReports;

    qint64 Frames() { return FRecorder->Frames(); }
    // Waits until sound has come after from and 400 ms of silence have followed it.
    bool WaitForSoundToEnd(qint64 from) {
        return WaitUntil([&] {
            const QList<TSegment> s = FRecorder->Segments(from, Rate / 20);
            return !s.isEmpty() && Frames() - s.last().End > Rate * 2 / 5;
        });
    }
    // Sound between two frames, apart where 50 ms are silent.
    QList<TSegment> SoundBetween(qint64 from, qint64 to) {
        QList<TSegment> segments;
        for (const TSegment& s : FRecorder->Segments(from, Rate / 20))
            if (s.Start < to)
                segments.append({s.Start, qMin(s.End, to - 1), s.Peak});
        return segments;
    }
    static QString Span(const TSegment& s) {
        return QStringLiteral("%1..%2 ms").arg(s.Start * 1000 / Rate).arg(s.End * 1000 / Rate);
    }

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

    // The second card of a pair: its click, its name and then the pair's chime (or the
    // unicorn's tune), one after the other and each in full, though the game asks for the
    // chime straight after the name. Found unchanged in the recording, the click and the
    // chime had nothing mixed into them.
    void clickThenNameThenClip_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("clip");
        QTest::addColumn<bool>("prepared");
        QTest::newRow("Owl, chime") << "Owl"
                                    << "en" << 1 << true;
        QTest::newRow("Kangaroo, chime, not prepared") << "Kangaroo"
                                                       << "en" << 1 << false;
        QTest::newRow("Unicorn, unicorn's tune") << "Unicorn"
                                                 << "en" << 2 << true;
        QTest::newRow("Eule, chime") << "Eule"
                                     << "de" << 1 << true;
    }
    void clickThenNameThenClip() {
        QFETCH(QString, word);
        QFETCH(QString, language);
        QFETCH(int, clip);
        QFETCH(bool, prepared);
        TSoundPlayer player(Clips(), Toolkit::ShowError);
        IVoiceOutput* voice = player.Voice();
        if (prepared) {
            voice->Prepare({word}, language);
            QTest::qWait(300);
        }
        const qint64 mark = Frames();
        player.Play(0);
        voice->Say(word, language);
        player.Play(clip);
        QVERIFY(WaitForSoundToEnd(mark));

        const QByteArray click = Streamed(0), tune = Streamed(clip);
        const qint64 clickAt = FRecorder->Find(click, mark);
        const qint64 tuneAt = FRecorder->Find(tune, mark);
        QVERIFY2(clickAt >= 0, "the click was not heard whole and alone");
        QVERIFY2(tuneAt >= 0, "the clip was not heard whole and alone");
        const qint64 clickEnd = clickAt + click.size() / 4;
        QVERIFY(tuneAt > clickEnd);
        const QList<TSegment> name = SoundBetween(clickEnd, tuneAt);
        QVERIFY2(!name.isEmpty(), "no name between the click and the clip");
        const TSegment said = {name.first().Start, name.last().End, 0};
        const qint64 expected = HeardFrames(word, language);
        QVERIFY2(said.End - said.Start >= expected * 9 / 10 &&
                     said.End - said.Start <= expected + Rate / 50,
                 qPrintable(QStringLiteral("heard %1 of %2 ms")
                                .arg((said.End - said.Start) * 1000 / Rate)
                                .arg(expected * 1000 / Rate)));
        qInfo("%s: click at 0, name %lld..%lld ms, clip from %lld ms", qPrintable(word),
              (said.Start - clickAt) * 1000 / Rate, (said.End - clickAt) * 1000 / Rate,
              (tuneAt - clickAt) * 1000 / Rate);
        // The name follows the click closely and the clip follows the name closely. A word
        // not prepared is rendered on demand, which on a busy machine takes what it takes:
        // of it only its place between the two is checked.
        if (prepared)
            QVERIFY2(said.Start - clickEnd < Rate / 5, qPrintable(Span(said)));
        QVERIFY2(tuneAt - said.End < Rate * 2 / 5, qPrintable(Span(said)));
        QVERIFY(FReports.isEmpty());
    }

    // A name asked for while the one before is still being said waits for it: both are
    // heard in full, in order. The next card's click does not hold the name up.
    void namesQueueUp() {
        TSoundPlayer player(Clips(), Toolkit::ShowError);
        IVoiceOutput* voice = player.Voice();
        voice->Prepare({QStringLiteral("Hippo"), QStringLiteral("Penguin")}, QStringLiteral("en"));
        QTest::qWait(300);
        const qint64 mark = Frames();
        player.Play(0);
        voice->Say(QStringLiteral("Hippo"), QStringLiteral("en"));
        QTest::qWait(250); // the second card turns while the first name is said
        const qint64 secondClick = Frames();
        player.Play(0);
        voice->Say(QStringLiteral("Penguin"), QStringLiteral("en"));
        QVERIFY(voice->PendingMs() > 0);
        QVERIFY(WaitForSoundToEnd(mark));
        QCOMPARE(voice->PendingMs(), 0);

        const QByteArray click = Streamed(0);
        const qint64 firstAt = FRecorder->Find(click, mark);
        QVERIFY(firstAt >= 0);
        // The second click sounds over the first name; the names follow each other with a
        // pause between them, neither cut short.
        const QList<TSegment> all = SoundBetween(firstAt + click.size() / 4, Frames());
        QVERIFY(!all.isEmpty());
        const qint64 span = all.last().End - all.first().Start;
        const qint64 expected = HeardFrames(QStringLiteral("Hippo"), QStringLiteral("en")) +
                                qint64(TVoiceStream::GapFrames) * Rate / TVoiceStream::Rate +
                                HeardFrames(QStringLiteral("Penguin"), QStringLiteral("en"));
        QVERIFY2(std::abs(span - expected) <= Rate / 50,
                 qPrintable(QStringLiteral("%1 ms of %2 ms")
                                .arg(span * 1000 / Rate)
                                .arg(expected * 1000 / Rate)));
        QVERIFY(all.first().Start < secondClick);
    }

    // Hush ends the word being said and forgets the ones waiting; a clip held for them plays
    // at once. So does one held for a word no engine can say.
    void hushAndSilentWordsReleaseTheClip_data() {
        QTest::addColumn<bool>("hush");
        QTest::addColumn<QString>("language");
        QTest::newRow("hushed") << true << "en";
        QTest::newRow("no voice for the language") << false << "tlh";
    }
    void hushAndSilentWordsReleaseTheClip() {
        QFETCH(bool, hush);
        QFETCH(QString, language);
        TSoundPlayer player(Clips(), Toolkit::ShowError);
        IVoiceOutput* voice = player.Voice();
        const qint64 mark = Frames();
        voice->Say(QStringLiteral("Jellyfish"), language);
        voice->Say(QStringLiteral("Kangaroo"), language);
        player.Play(1);
        if (hush)
            voice->Hush();
        QVERIFY(WaitForSoundToEnd(mark));
        const qint64 tuneAt = FRecorder->Find(Streamed(1), mark);
        QVERIFY2(tuneAt >= 0, "the chime was not heard whole and alone");
        QVERIFY2(tuneAt - mark < Rate / 2, qPrintable(QString::number(tuneAt - mark)));
        QCOMPARE(voice->PendingMs(), 0);
    }

    // No sound server, or none that answers at its address: nothing is heard, nothing waits
    // for it, and a clip held for a name is not held for ever.
    void noServerNeverHolds_data() {
        QTest::addColumn<bool>("serverAtAll");
        QTest::newRow("no server") << false;
        QTest::newRow("server without outputs") << true;
    }
    void noServerNeverHolds() {
        QFETCH(bool, serverAtAll);
        QTemporaryDir nowhere;
        TPulseServer bare;
        QString error;
        if (serverAtAll)
            QVERIFY2(bare.Start(&error, TPulseServer::NoOutputs), qPrintable(error));
        TServerAddress address(serverAtAll ? bare.Address()
                                           : QStringLiteral("unix:") +
                                                 nowhere.filePath(QStringLiteral("none/native")));
        const qint64 mark = Frames();
        QElapsedTimer clock;
        clock.start();
        TSoundPlayer player(Clips(), Toolkit::ShowError);
        IVoiceOutput* voice = player.Voice();
        for (int i = 0; i < 4; ++i) {
            player.Play(0);
            voice->Say(QStringLiteral("Owl"), QStringLiteral("en"));
            player.Play(1);
        }
        QVERIFY(clock.elapsed() < 100);
        QVERIFY(WaitUntil([&] { return voice->PendingMs() == 0; }, 3000));
        QVERIFY(FReports.isEmpty());
        QTest::qWait(200);
        QVERIFY(FRecorder->Segments(mark).isEmpty());
    }
};

QTEST_MAIN(VoiceTest)
#include "tst_voice.moc"
