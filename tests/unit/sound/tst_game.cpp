// The game's own sound, end to end: the real executable on a private X server loads its
// sound module from its own folder, and a card's click is heard on a private sound
// server's null sink. Without the module the game plays on, silently.
#include "PulseFixture.h"
#include "x11/BoardReader.h"
#include "x11/X11Fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class SoundGameTest : public QObject {
    Q_OBJECT

    TPulseServer FServer;
    std::unique_ptr<TRecorder> FRecorder;

    // Whether a sample that is not silent arrives after frame from within ms.
    bool HeardAfter(qint64 from, int ms) {
        const QDeadlineTimer deadline(ms);
        qint64 next = from;
        while (!deadline.hasExpired()) {
            QTest::qWait(20);
            for (const qint64 end = FRecorder->Frames(); next < end; ++next)
                if (FRecorder->Sample(next, 0) != 0 || FRecorder->Sample(next, 1) != 0)
                    return true;
        }
        return false;
    }

    // Waits until the last 300 ms recorded are silent.
    bool WaitForQuiet() {
        return WaitUntil([&] {
            const qint64 end = FRecorder->Frames();
            if (end < TRecorder::Rate)
                return false;
            for (qint64 i = end - TRecorder::Rate * 3 / 10; i < end; ++i)
                if (FRecorder->Sample(i, 0) != 0 || FRecorder->Sample(i, 1) != 0)
                    return false;
            return true;
        });
    }

    QStringList ClientEnvironment() const { return FServer.ClientEnvironment().toStringList(); }

    // Turns up card 1 and tells whether the click was heard.
    bool ClickHeard(TGameProcess& game) {
        Settle(500); // the board on the screen
        const qint64 before = FRecorder->Frames();
        game.ClickAt(CardCentre(1).x(), CardCentre(1).y());
        return HeardAfter(before, 3000);
    }

private slots:
    void initTestCase() {
        if (!TPulseServer::Installed())
            QSKIP("pulseaudio and pulseaudio-utils are not installed");
        QString error;
        QVERIFY2(FServer.Start(&error), qPrintable(error));
        FRecorder = std::make_unique<TRecorder>(FServer);
        QVERIFY2(FRecorder->Start(&error), qPrintable(error));
    }
    void cleanupTestCase() {
        if (FRecorder)
            FRecorder->Stop();
        FServer.Stop();
    }

    void cardClickIsHeard() {
        TGameProcess game;
        QVERIFY(game.Start(ClientEnvironment()));
        QVERIFY(ClickHeard(game));
        QVERIFY(game.Running());
    }

    // Turn after turn, every card click is heard: the clips do not dry up after the first
    // few, as a child playing for a while would notice.
    void everyTurnIsHeard() {
        TGameProcess game;
        QVERIFY(game.Start(ClientEnvironment()));
        Settle(500); // the board on the screen
        const TScreenReader reader(game);
        TMemoryPlayer player(game, reader);
        for (int turn = 1; turn <= 8; ++turn) {
            QVERIFY(WaitForQuiet()); // the last turn's chime is over
            const qint64 before = FRecorder->Frames();
            const auto played = player.PlayTurn(true);
            QVERIFY(played);
            QVERIFY2(HeardAfter(before, 3000), qPrintable(QStringLiteral("turn %1").arg(turn)));
            QVERIFY(player.WaitForOutcome(*played));
        }
        QVERIFY(game.Running());
    }

    void withoutTheModuleTheGameIsSilent() {
        // The executable alone, in a folder of its own.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("tumbalo"));
        QVERIFY(QFile::copy(QStringLiteral(TUMBALO_EXE), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
        TGameProcess game;
        QVERIFY(game.Start(ClientEnvironment(), copy));
        QVERIFY(!ClickHeard(game));
        // The turn went on: the card shows its face, and the game still runs.
        QVERIFY(game.Running());
        const TScreenReader reader(game);
        QVERIFY(reader.CardAt(1) >= 0);
    }
};

TUMBALO_X11_MAIN(SoundGameTest)
#include "tst_game.moc"
