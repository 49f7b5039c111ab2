// The game's time on the desktop: the countdown timer and waits that keep the program
// running, with the game's rules on top of them.
#include "FixedRandom.h"
#include "game/Game.h"
#include "toolkit/ImageControl.h"
#include "windows/SystemClock.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <ctime>

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// A game on the desktop's clock, dealt in order (card n pairs with card n + 24).
struct TClockFixture {
    TSystemClock Clock;
    TGame Game{Clock};
    TClockFixture() {
        Game.Rng = std::make_unique<TFixedRandom>(0);
        Game.InitGame();
    }
};

} // namespace

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void CountdownIsAPreciseSecond() {
        TClockFixture f;
        QVERIFY(f.Clock.Timer1.isActive());
        QCOMPARE(f.Clock.Timer1.interval(), 1000);
        QCOMPARE(f.Clock.Timer1.timerType(), Qt::PreciseTimer);
        f.Game.SetBonus(2);
        f.Clock.Tick();
        QCOMPARE(f.Game.Bonus, 1);
    }

    // Stopping drops the part-second; starting again waits a full second.
    void RestartAfterAPauseWaitsAFullSecond() {
        TClockFixture f;
        f.Game.Timer1Off();
        f.Game.Timer1On();
        QTest::qWait(500);
        f.Game.Timer1Off();
        QTest::qWait(700); // past the old tick: nothing may come while stopped
        QCOMPARE(f.Game.Bonus, 300);
        QElapsedTimer sinceRestart;
        f.Game.Timer1On();
        sinceRestart.start();
        f.Game.Timer1On(); // starting a running timer changes nothing
        QTRY_COMPARE_WITH_TIMEOUT(f.Game.Bonus, 299, 3000);
        QVERIFY2(sinceRestart.elapsed() >= 995,
                 qPrintable(QString::number(sinceRestart.elapsed())));
    }

    void WaitLastsItsTime_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<quint32>("startTick");
        QTest::newRow("0") << 0 << quint32(1000);
        QTest::newRow("negative") << -5 << quint32(1000);
        QTest::newRow("250") << 250 << quint32(1000);
        QTest::newRow("across the wrap") << 300 << quint32(0xFFFFFFFFu - 120);
        QTest::newRow("ending on the wrap") << 200 << quint32(0xFFFFFFFFu - 199);
    }
    // The tick count is made to start where the row says and run at real speed.
    void WaitLastsItsTime() {
        QFETCH(int, ms);
        QFETCH(quint32, startTick);
        TSystemClock clock;
        QElapsedTimer real;
        real.start();
        clock.TickCount = [&real, startTick] {
            return quint32(startTick + quint32(real.elapsed()));
        };
        clock.WaitMs(ms);
        QVERIFY2(real.elapsed() >= std::max(ms, 0), qPrintable(QString::number(real.elapsed())));
        QVERIFY2(real.elapsed() < std::max(ms, 0) + 1000, "no hang at the wrap");
    }

    // Timer ticks and clicks are handled inside the wait.
    void WaitHandlesEvents() {
        TSystemClock clock;
        int ticksSeen = 0;
        QTimer tick;
        tick.setInterval(50);
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticksSeen; });
        tick.start();
        Toolkit::ImageControl target;
        target.resize(20, 20);
        int clicks = 0;
        QObject::connect(&target, &Toolkit::ImageControl::Clicked, [&] { ++clicks; });
        const QPointF at(5, 5);
        QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, at, at,
                                                             Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonRelease, at, at,
                                                             Qt::LeftButton, Qt::NoButton, {}));
        clock.WaitMs(400);
        QCOMPARE(clicks, 1);
        QVERIFY2(ticksSeen >= 3, qPrintable(QString::number(ticksSeen)));
    }

    // Time spent in a dialog opened from inside the wait counts towards it.
    void DialogLongerThanTheWaitEndsItAtOnce() {
        TSystemClock clock;
        QDialog dialog;
        QElapsedTimer elapsed;
        qint64 closedAt = -1;
        QTimer::singleShot(20, [&] {
            QTimer::singleShot(500, [&] {
                closedAt = elapsed.elapsed();
                dialog.accept();
            });
            dialog.exec();
        });
        elapsed.start();
        clock.WaitMs(100);
        const qint64 returnedAt = elapsed.elapsed();
        QVERIFY(closedAt >= 500);
        QVERIFY2(returnedAt - closedAt < 300,
                 qPrintable(QStringLiteral("%1 ms after the close").arg(returnedAt - closedAt)));
    }

    // The wait sleeps between events: a busy poll would cost a whole core.
    void WaitSleeps() {
        TSystemClock clock;
        QElapsedTimer wall;
        const double cpu0 = CpuSeconds();
        wall.start();
        clock.WaitMs(1000);
        const double cpu = CpuSeconds() - cpu0;
        qInfo("WaitMs(1000): %.4f CPU-seconds over %lld ms", cpu, wall.elapsed());
        QVERIFY2(cpu < 0.05 * double(wall.elapsed()) / 1000.0, qPrintable(QString::number(cpu)));
    }

    // A turn's cards stay up for their time on the real clock, the countdown ticking on.
    void TurnsWaitTheirTime_data() {
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("ms");
        QTest::newRow("pair") << 26 << 500;
        QTest::newRow("mismatch") << 3 << 1000;
    }
    void TurnsWaitTheirTime() {
        QFETCH(int, second);
        QFETCH(int, ms);
        TClockFixture f;
        f.Clock.Timer1.setInterval(100);
        f.Game.Timer1Off();
        f.Game.Timer1On();
        f.Game.Click(2);
        QElapsedTimer took;
        took.start();
        f.Game.Click(second);
        QVERIFY(took.elapsed() >= ms - 1);
        QVERIFY2(f.Game.Bonus <= 300 - ms / 100 + 1, qPrintable(QString::number(f.Game.Bonus)));
    }

    // A dialog opened from inside the wait holds the evaluation until it closes.
    void DialogOpenedDuringTheWait() {
        TClockFixture f;
        bool closed = false;
        QDialog dialog;
        QTimer::singleShot(100, [&] {
            QTimer::singleShot(1500, [&] {
                QVERIFY(f.Game.Busy);
                QVERIFY(f.Game.Cards[2].FaceUp && f.Game.Cards[3].FaceUp);
                closed = true;
                dialog.accept();
            });
            dialog.exec();
        });
        f.Game.Click(2);
        f.Game.Click(3);
        QVERIFY(closed);
        QVERIFY(!f.Game.Cards[2].FaceUp && !f.Game.Cards[3].FaceUp);
        QVERIFY(!f.Game.Busy);
    }
};

QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
