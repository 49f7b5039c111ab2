// The score and the bonus, and the countdown, on the game alone.
#include "ModelFixture.h"

#include <QTest>

// Checks that score and bonus are each held to 0 to 999 without affecting the other, and that the
// bonus drops by one for each full second on the fake clock while the countdown runs. The fixture
// stops the countdown after setting up its game, so its tests must call Timer1On before time
// counts. The last test builds a bare game to see the countdown as the constructor leaves it.
class CountersTest : public QObject {
    Q_OBJECT

private slots:
    void SettersClamp_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kept");
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("300") << 300 << 300;
        QTest::newRow("999") << 999 << 999;
        QTest::newRow("1000") << 1000 << 999;
        QTest::newRow("5000") << 5000 << 999;
        QTest::newRow("min int") << std::numeric_limits<int>::min() << 0;
    }
    void SettersClamp() {
        QFETCH(int, value);
        QFETCH(int, kept);
        TModelFixture f;
        int told = 0;
        QObject::connect(&f.Game, &TGame::CountersChanged, [&] { ++told; });
        f.Game.SetScore(123);
        f.Game.SetBonus(value);
        QCOMPARE(f.Game.Bonus, kept);
        QCOMPARE(f.Game.Score, 123); // neither setter touches the other
        f.Game.SetScore(value);
        QCOMPARE(f.Game.Score, kept);
        // One signal for each of the three setter calls, even in the "300" row, where SetBonus
        // repeats the bonus a new game already has.
        QCOMPARE(told, 3);
    }

    void TicksCountDownAndStopAtZero() {
        TModelFixture f;
        f.Game.SetBonus(2);
        f.Game.Timer1On();
        f.Clock.Advance(1000);
        QCOMPARE(f.Game.Bonus, 1);
        // Three ticks fall due with only 1 left: the first takes it to 0, the other two must not
        // go below.
        f.Clock.Advance(3000);
        QCOMPARE(f.Game.Bonus, 0);
        QVERIFY(f.Game.Timer1Running()); // the countdown goes on ticking
        f.Game.SetBonus(5);
        f.Clock.Advance(1000);
        QCOMPARE(f.Game.Bonus, 4);
    }

    // The countdown runs from the game's start; stopping drops the part-second, and
    // starting again waits a full second.
    void PauseAndResume_data() {
        QTest::addColumn<QList<int>>("steps"); // > 0: time passes; -1 off; -2 on
        QTest::addColumn<int>("bonus");
        QTest::newRow("running from the start") << QList<int>{-2, 999} << 300;
        QTest::newRow("a full second") << QList<int>{-2, 1000} << 299;
        QTest::newRow("stopped: nothing comes") << QList<int>{-2, 500, -1, 700} << 300;
        QTest::newRow("restarted: a full second from the restart")
            << QList<int>{-2, 500, -1, 700, -2, 999} << 300;
        QTest::newRow("restarted: the tick") << QList<int>{-2, 500, -1, 700, -2, 1000} << 299;
        // The second start comes 500 ms in; if it restarted the wait, the tick at 1000 ms would
        // not come and the bonus would stay 300.
        QTest::newRow("starting a running countdown changes nothing")
            << QList<int>{-2, 500, -2, 500} << 299;
        QTest::newRow("five seconds") << QList<int>{-2, 5000} << 295;
    }
    void PauseAndResume() {
        QFETCH(QList<int>, steps);
        QFETCH(int, bonus);
        TModelFixture f;
        for (int step : steps) {
            if (step == -1)
                f.Game.Timer1Off();
            else if (step == -2)
                f.Game.Timer1On();
            else
                f.Clock.Advance(step);
        }
        QCOMPARE(f.Game.Bonus, bonus);
    }

    void CountdownRunsFromTheStart() {
        TFakeClock clock;
        TGame game(clock);
        // No Timer1On was called: construction alone starts it.
        QVERIFY(game.Timer1Running());
        game.InitGame();
        QCOMPARE(game.Bonus, 300);
        clock.Advance(2000);
        QCOMPARE(game.Bonus, 298);
    }
};

QTEST_MAIN(CountersTest)
#include "tst_counters.moc"
