// Turning cards up and resolving pairs, on the game alone.
#include "ModelFixture.h"

#include <QTest>

namespace {

// What the board looked like while the evaluation was waiting.
struct TDuringWait {
    // Tells a wait that never called the hook apart from a wait with wrong values in it.
    bool Sampled = false;
    bool Busy = false;
    // No row expects -1, so a missing sample cannot pass for a score of 0.
    qint32 Score = -1;
    bool BothShown = false;
};

} // namespace

// Qt Test runs each private slot as a test of its own and feeds it the rows of the slot with the
// same name plus _data. Every test builds a new TModelFixture, so no score, clip or wait carries
// over from one to the next.
class TurnsTest : public QObject {
    Q_OBJECT

private slots:
    // The other tests name cards by number and count on this layout: n and n + 24 are a pair, as 2
    // and 26, and 1 and 25 are the unicorns with tag 0. If the fixture dealt otherwise, their
    // expected scores would mean nothing.
    void LayoutIsKnown() {
        TModelFixture f;
        QCOMPARE(f.Card(1).Tag, 0);
        QCOMPARE(f.Card(25).Tag, 0);
        for (int n = 2; n <= 24; ++n) {
            QCOMPARE(f.Card(n).Tag, n);
            QCOMPARE(f.Card(n + 24).Tag, n);
        }
    }

    // One played turn of each kind.
    void PlayedTurn_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("bonus");
        QTest::addColumn<int>("scoreAfter");
        // Sampled inside the wait. It differs from scoreAfter only for a unicorn pair with bonus
        // left: an animal pair's ten points and a mismatch's lost point are counted before the
        // wait, the bonus after it.
        QTest::addColumn<int>("scoreDuringWait");
        QTest::addColumn<int>("bonusAfter");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QList<int>>("clips");
        QTest::addColumn<QList<qint32>>("dialogs");
        QTest::newRow("pair") << 2 << 26 << 5 << 300 << 15 << 15 << 300 << true
                              << QList<int>{0, 0, 1} << QList<qint32>{};
        // 30 is 6 + 24, so the higher number may be clicked first.
        QTest::newRow("pair, second card first") << 30 << 6 << 0 << 300 << 10 << 10 << 300 << true
                                                 << QList<int>{0, 0, 1} << QList<qint32>{};
        QTest::newRow("mismatch") << 2 << 3 << 5 << 300 << 4 << 4 << 300 << false
                                  << QList<int>{0, 0} << QList<qint32>{};
        // Card 27 has tag 3, so it does not match card 2. The lost point stops at 0 and the score
        // never turns negative.
        QTest::newRow("mismatch at score 0")
            << 2 << 27 << 0 << 300 << 0 << 0 << 300 << false << QList<int>{0, 0} << QList<qint32>{};
        // 20 + 123 = 143: the unicorns bring the bonus instead of ten points, the bonus drops to
        // 0, and the signal carries the 123 that was gained.
        QTest::newRow("unicorn pair") << 1 << 25 << 20 << 123 << 143 << 20 << 0 << true
                                      << QList<int>{0, 0, 2} << QList<qint32>{123};
        // With nothing to gain the pair still leaves the board, plays its clip and is announced,
        // with 0.
        QTest::newRow("unicorn pair with no bonus left")
            << 25 << 1 << 20 << 0 << 20 << 20 << 0 << true << QList<int>{0, 0, 2}
            << QList<qint32>{0};
        QTest::newRow("unicorn with an animal") << 1 << 2 << 20 << 250 << 19 << 19 << 250 << false
                                                << QList<int>{0, 0} << QList<qint32>{};
    }
    void PlayedTurn() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, score);
        QFETCH(int, bonus);
        QFETCH(int, scoreAfter);
        QFETCH(int, scoreDuringWait);
        QFETCH(int, bonusAfter);
        QFETCH(bool, removed);
        QFETCH(QList<int>, clips);
        QFETCH(QList<qint32>, dialogs);
        TModelFixture f;
        f.Game.SetScore(score);
        f.Game.SetBonus(bonus);

        f.Game.Click(first);
        QCOMPARE(f.Game.OpenCount, quint8(1));
        // A single open card is held in SecondCard. The next click moves it on to FirstCard, which
        // is checked after the turn.
        QCOMPARE(f.Game.SecondCard, &f.Card(first));
        QVERIFY(f.Card(first).FaceUp);
        QVERIFY(!f.Game.Busy);

        TDuringWait seen;
        // The fake clock calls this from within the wait, while the second Click is still running,
        // so it sees the state between the evaluation and the removal or turning back.
        f.Clock.DuringWait = [&](qint32) {
            seen.Sampled = true;
            seen.Busy = f.Game.Busy;
            seen.Score = f.Game.Score;
            seen.BothShown = f.Card(first).State() == TKartya::TState::FaceUp &&
                             f.Card(second).State() == TKartya::TState::FaceUp;
        };
        f.Game.Click(second); // evaluates before it returns
        QVERIFY(seen.Sampled);
        QVERIFY(seen.Busy);
        QCOMPARE(seen.Score, scoreDuringWait);
        QVERIFY(seen.BothShown);
        // Exactly one wait a turn, 500 for a pair and 1000 for a mismatch.
        QCOMPARE(f.Clock.Waits, QList<qint32>{removed ? 500 : 1000});

        // Both pointers keep the cards of the last turn even though OpenCount is back at 0.
        QCOMPARE(f.Game.FirstCard, &f.Card(first));
        QCOMPARE(f.Game.SecondCard, &f.Card(second));
        QCOMPARE(f.Game.Score, scoreAfter);
        QCOMPARE(f.Game.Bonus, bonusAfter);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        QCOMPARE(f.Game.CardsLeft, removed ? 46 : 48);
        QVERIFY(!f.Game.Busy);
        for (int n : {first, second}) {
            QCOMPARE(f.Card(n).Gone, removed);
            // A card that left the board keeps its face up.
            QCOMPARE(f.Card(n).FaceUp, removed);
        }
        // Active stays set for removed cards too; it is Gone that marks those.
        for (int n = 1; n <= 48; ++n)
            QVERIFY(f.Card(n).Active);
        QCOMPARE(f.Clips, clips);
        QCOMPARE(f.Unicorns, dialogs);
    }

    // Card 7 has the same tag as itself, so a repeated click taken as the second card would look
    // like a pair. One clip and no wait show that no evaluation began.
    void ClickingTheFaceUpCardAgainDoesNothing() {
        TModelFixture f;
        f.Game.Click(7);
        f.Game.Click(7);
        QCOMPARE(f.Clips, QList<int>{0});
        QCOMPARE(f.Game.OpenCount, quint8(1));
        QVERIFY(!f.Game.Busy);
        QVERIFY(f.Card(7).FaceUp);
        QVERIFY(f.Clock.Waits.isEmpty());
    }

    // Numbers off the board and cards that have left it are no cards to click.
    void ClicksOnNoCardDoNothing() {
        TModelFixture f;
        f.Turn(2, 26);
        // 0, -1 and 49 lie outside 1 to 48; 2 and 26 have just been removed by the turn above.
        for (int n : {0, -1, 49, 2, 26})
            f.Game.Click(n);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        QCOMPARE(f.Game.CardsLeft, 46);
        QCOMPARE(f.Clips, (QList<int>{0, 0, 1}));
    }

    void NoSoundNoClips() {
        TModelFixture f;
        f.Game.SoundOn = false;
        f.Turn(2, 26);
        QVERIFY(f.Clips.isEmpty());
        QCOMPARE(f.Game.Score, 10);
    }

    // Clicks during the waits are ignored and leave no card turned up afterwards.
    void ClicksDuringTheWaitsAreIgnored_data() {
        QTest::addColumn<int>("second");
        QTest::newRow("pair, half a second") << 26;
        QTest::newRow("mismatch, one second") << 3;
    }
    void ClicksDuringTheWaitsAreIgnored() {
        QFETCH(int, second);
        TModelFixture f;
        f.Clock.DuringWait = [&f, second](qint32) {
            // 10 and 34 are an untouched pair that could start a turn inside the turn; 2 and
            // second are the cards being evaluated.
            for (int n : {10, 34, 2, second})
                f.Game.Click(n);
        };
        f.Turn(2, second);
        for (int n : {10, 34})
            QVERIFY(!f.Card(n).FaceUp);
        QCOMPARE(f.Clips.count(0), 2);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        // A nested evaluation would have added a second wait.
        QCOMPARE(f.Clock.Waits.size(), 1);
        // The board plays on normally afterwards.
        f.Clock.DuringWait = nullptr;
        f.Game.Click(10);
        QCOMPARE(f.Game.OpenCount, quint8(1));
        QVERIFY(f.Card(10).FaceUp);
    }

    // The countdown goes on during a wait; the unicorn's bonus is what is left after it.
    void CountdownGoesOnDuringTheWait_data() {
        // Milliseconds the countdown has run before the turn. The wait is added to them, and the
        // bonus loses 1 at each full 1000.
        QTest::addColumn<qint64>("before");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("bonusAfter");
        QTest::addColumn<int>("scoreAfter");
        QTest::newRow("a mismatch's second: one tick") << qint64(0) << 2 << 3 << 99 << 0;
        QTest::newRow("a mismatch after a tick") << qint64(1000) << 2 << 3 << 98 << 0;
        // 400 + 500 = 900, short of the first tick.
        QTest::newRow("a pair's half second, no tick") << qint64(400) << 2 << 26 << 100 << 10;
        // 600 + 500 = 1100 passes 1000 once, so 100 becomes 99.
        QTest::newRow("a pair's half second, a tick") << qint64(600) << 2 << 26 << 99 << 10;
        QTest::newRow("the unicorn gains the bonus after the wait")
            << qint64(600) << 1 << 25 << 0 << 99;
    }
    void CountdownGoesOnDuringTheWait() {
        QFETCH(qint64, before);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, bonusAfter);
        QFETCH(int, scoreAfter);
        TModelFixture f;
        f.Game.SetBonus(100);
        // Without this the bonus would hold still during the wait, as in the mismatch row of
        // PlayedTurn.
        f.Game.Timer1On();
        f.Clock.Advance(before);
        QCOMPARE(f.Game.Bonus, before >= 1000 ? 99 : 100);
        f.Turn(first, second);
        QCOMPARE(f.Game.Bonus, bonusAfter);
        QCOMPARE(f.Game.Score, scoreAfter);
    }

    // The best round: the unicorn first with the full bonus, then every animal pair.
    void BestRoundScores530() {
        TModelFixture f;
        f.Turn(1, 25);
        for (int n = 2; n <= 24; ++n)
            f.Turn(n, n + 24);
        // 300 for the unicorns and 23 pairs at ten points: 300 + 230 = 530.
        QCOMPARE(f.Host.Entered, QList<qint32>{530});
        QCOMPARE(f.Unicorns, QList<qint32>{300});
    }

    // Every listener of a signal hears every event, whoever else listens.
    void EveryListenerHearsEveryEvent() {
        TModelFixture f;
        QList<int> turnedA, turnedB, goneA, goneB;
        int countersA = 0, countersB = 0, overA = 0, overB = 0, unicornB = 0;
        QObject::connect(&f.Game, &TGame::CardTurned, [&](int n) { turnedA.append(n); });
        QObject::connect(&f.Game, &TGame::CardTurned, [&](int n) { turnedB.append(n); });
        QObject::connect(&f.Game, &TGame::CardGone, [&](int n) { goneA.append(n); });
        QObject::connect(&f.Game, &TGame::CardGone, [&](int n) { goneB.append(n); });
        QObject::connect(&f.Game, &TGame::CountersChanged, [&] { ++countersA; });
        QObject::connect(&f.Game, &TGame::CountersChanged, [&] { ++countersB; });
        QObject::connect(&f.Game, &TGame::RoundOver, [&] { ++overA; });
        QObject::connect(&f.Game, &TGame::RoundOver, [&] { ++overB; });
        QObject::connect(&f.Game, &TGame::UnicornFound, [&] { ++unicornB; });
        f.Host.Threshold = 1000; // no high score: the round-won question, then a new round
        for (int n = 1; n <= 24; ++n)
            f.Turn(n, n + 24);
        // Removed cards keep their face up, so the new round has to turn all 48 down and signals
        // each one.
        QCOMPARE(turnedA.size(), 96); // 48 up in the round, 48 back down for the next
        QCOMPARE(turnedB, turnedA);
        QCOMPARE(goneA.size(), 48);
        QCOMPARE(goneB, goneA);
        // The exact number is left open; it only has to exceed one change a turn.
        QVERIFY(countersA > 24);
        QCOMPARE(countersB, countersA);
        QCOMPARE(overA, 1);
        QCOMPARE(overB, 1);
        QCOMPARE(f.Unicorns.size(), 1); // the fixture's own listener as well
        QCOMPARE(unicornB, 1);
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output must be included here, after the class,
// for the test to link.
QTEST_MAIN(TurnsTest)
#include "tst_turns.moc"
