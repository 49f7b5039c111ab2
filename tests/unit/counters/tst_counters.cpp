// The score and bonus displays, the countdown, and waiting with the interface alive.
#include "FreshConfig.h"
#include "game/Game.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <ctime>

namespace {

// Members are built in the order they are declared, so Board and Lists exist before Game takes
// them and are destroyed after it. The digit controls are made with Board as parent and are never
// deleted here.
struct TCounterFixture {
    TFreshConfig Config;
    TPictureLists Lists = LoadPictureLists();
    QWidget Board;
    TGame Game{Board, Lists};
    std::array<Toolkit::ImageControl*, 3> Bonus{}, Score{};
    TCounterFixture() {
        for (int i = 0; i < 3; ++i) {
            Bonus[i] = new Toolkit::ImageControl(&Board);
            Score[i] = new Toolkit::ImageControl(&Board);
        }
        Game.BonusDigits = Bonus;
        Game.ScoreDigits = Score;
    }
    // The three digits a display shows, or -1 for a glyph that is not a digit.
    QString Shown(const std::array<Toolkit::ImageControl*, 3>& digits) const {
        // Reads the display back by comparing pictures, hundreds first: for 7 the first two
        // controls match item 0 and the last matches item 7, giving "007". A picture that matches
        // no digit adds "?", so the comparison with the expected text fails.
        QString text;
        for (auto* image : digits) {
            int found = -1;
            for (int d = 0; d < 10; ++d)
                if (image->Picture() == Lists.szamjegyek.Item(d))
                    found = d;
            text += found < 0 ? QStringLiteral("?") : QString::number(found);
        }
        return text;
    }
};

// Processor time used by the whole process, all threads together. Time spent asleep adds nothing,
// and only the difference between two readings is of use.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

// Each test builds its own fixture, so no score, bonus or timer state passes from one to the next.
// Qt Test pairs a _data function with its test by name and runs the test once per row.
class CountersTest : public QObject {
    Q_OBJECT

private slots:
    void SettersClampAndShow_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-1") << -1 << 0 << "000";
        QTest::newRow("0") << 0 << 0 << "000";
        QTest::newRow("7") << 7 << 7 << "007";
        QTest::newRow("300") << 300 << 300 << "300";
        QTest::newRow("999") << 999 << 999 << "999";
        QTest::newRow("1000") << 1000 << 999 << "999";
        QTest::newRow("5000") << 5000 << 999 << "999";
        QTest::newRow("min int") << std::numeric_limits<int>::min() << 0 << "000";
    }
    void SettersClampAndShow() {
        QFETCH(int, value);
        QFETCH(int, kept);
        QFETCH(QString, shown);
        TCounterFixture f;
        // 123 is no row's value, so a bonus written into the score by mistake would show.
        f.Game.SetScore(123);
        f.Game.SetBonus(value);
        QCOMPARE(f.Game.Bonus, kept);
        QCOMPARE(f.Shown(f.Bonus), shown);
        QCOMPARE(f.Game.Score, 123); // neither setter touches the other
        f.Game.SetScore(value);
        QCOMPARE(f.Game.Score, kept);
        QCOMPARE(f.Shown(f.Score), shown);
    }

    void TicksCountDownAndStopAtZero() {
        TCounterFixture f;
        f.Game.SetBonus(2);
        // Calls the tick handler directly with no event loop running, so real ticks cannot
        // interfere. The four calls take the bonus from 2 to 1, then 0, and it stays there.
        f.Game.Timer1Timer();
        QCOMPARE(f.Shown(f.Bonus), QStringLiteral("001"));
        f.Game.Timer1Timer();
        f.Game.Timer1Timer();
        f.Game.Timer1Timer();
        QCOMPARE(f.Game.Bonus, 0);
        QCOMPARE(f.Shown(f.Bonus), QStringLiteral("000"));
        QVERIFY(f.Game.Timer1.isActive()); // the timer goes on ticking
        QCOMPARE(f.Game.Timer1.interval(), 1000);
        QCOMPARE(f.Game.Timer1.timerType(), Qt::PreciseTimer);
    }

    // Stopping drops the part-second; starting again waits a full second.
    void RestartAfterAPauseWaitsAFullSecond() {
        TCounterFixture f;
        f.Game.SetBonus(300);
        f.Game.Timer1Off();
        f.Game.Timer1On();
        QTest::qWait(500);
        f.Game.Timer1Off();
        // 500 + 700 = 1200 ms after the first start, so a timer still running would have ticked at
        // 1000 ms.
        QTest::qWait(700); // past the old tick: nothing may come while stopped
        QCOMPARE(f.Game.Bonus, 300);
        QElapsedTimer sinceRestart;
        f.Game.Timer1On();
        sinceRestart.start();
        f.Game.Timer1On(); // starting a running timer changes nothing
        QTRY_COMPARE_WITH_TIMEOUT(f.Game.Bonus, 299, 3000);
        // A timer that kept its part-second would tick after about 500 ms. The 5 ms below a full
        // second allow for rounding and for the clock starting just after the timer.
        QVERIFY2(sinceRestart.elapsed() >= 995,
                 qPrintable(QString::number(sinceRestart.elapsed())));
    }

    void WaitLastsItsTime_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<quint32>("startTick");
        QTest::newRow("0") << 0 << quint32(1000);
        QTest::newRow("negative") << -5 << quint32(1000);
        QTest::newRow("250") << 250 << quint32(1000);
        // The count reaches 0 after 121 ms, so the wait ends at tick 179, a number smaller than
        // the one it started from.
        QTest::newRow("across the wrap") << 300 << quint32(0xFFFFFFFFu - 120);
        // Start plus 200 is exactly 2^32, so the end tick is 0.
        QTest::newRow("ending on the wrap") << 200 << quint32(0xFFFFFFFFu - 199);
    }
    // The tick count is made to start where the row says and run at real speed.
    void WaitLastsItsTime() {
        QFETCH(int, ms);
        QFETCH(quint32, startTick);
        TCounterFixture f;
        QElapsedTimer real;
        real.start();
        // The unsigned sum wraps modulo 2^32, as a 32-bit millisecond count does.
        f.Game.TickCount = [&real, startTick] {
            return quint32(startTick + quint32(real.elapsed()));
        };
        f.Game.WaitMs(ms);
        // A negative wait counts as 0. The extra second allows for a slow machine, yet is far
        // below the 49 days a full turn of the count takes.
        QVERIFY2(real.elapsed() >= std::max(ms, 0), qPrintable(QString::number(real.elapsed())));
        QVERIFY2(real.elapsed() < std::max(ms, 0) + 1000, "no hang at the wrap");
    }

    // Timer ticks and clicks are handled inside the wait.
    void WaitHandlesEvents() {
        TCounterFixture f;
        f.Game.SetBonus(10);
        int ticksSeen = 0;
        QTimer tick;
        tick.setInterval(50);
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticksSeen; });
        tick.start();
        // Declared after the fixture, so it is destroyed first and leaves its parent Board before
        // Board deletes its children.
        Toolkit::ImageControl target(&f.Board);
        target.resize(20, 20);
        int clicks = 0;
        QObject::connect(&target, &Toolkit::ImageControl::Clicked, [&] { ++clicks; });
        const QPointF at(5, 5);
        // Posted rather than sent: the events stay queued until WaitMs handles them, and the queue
        // owns and deletes them.
        QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, at, at,
                                                             Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonRelease, at, at,
                                                             Qt::LeftButton, Qt::NoButton, {}));
        f.Game.WaitMs(400);
        QCOMPARE(clicks, 1);
        // About 8 ticks fit into 400 ms; asking for 3 leaves room for a loaded machine.
        QVERIFY2(ticksSeen >= 3, qPrintable(QString::number(ticksSeen)));
    }

    // Time spent in a dialog opened from inside the wait counts towards it.
    void DialogLongerThanTheWaitEndsItAtOnce() {
        TCounterFixture f;
        QDialog dialog;
        QElapsedTimer clock;
        qint64 closedAt = -1;
        QTimer::singleShot(20, [&] {
            // Armed before exec(), which does not return until the dialog closes. The dialog opens
            // at about 20 ms and closes at about 520, long after the 100 ms wait has run out.
            QTimer::singleShot(500, [&] {
                closedAt = clock.elapsed();
                dialog.accept();
            });
            dialog.exec();
        });
        clock.start();
        f.Game.WaitMs(100);
        const qint64 returnedAt = clock.elapsed();
        // Still -1 if the wait returned without the dialog having run inside it.
        QVERIFY(closedAt >= 500);
        QVERIFY2(returnedAt - closedAt < 300,
                 qPrintable(QStringLiteral("%1 ms after the close").arg(returnedAt - closedAt)));
    }

    // The wait sleeps between events: a busy poll would cost a whole core.
    void WaitSleeps() {
        TCounterFixture f;
        QElapsedTimer wall;
        // Read after the fixture is built, so loading the pictures is not counted.
        const double cpu0 = CpuSeconds();
        wall.start();
        f.Game.WaitMs(1000);
        const double cpu = CpuSeconds() - cpu0;
        qInfo("WaitMs(1000): %.4f CPU-seconds over %lld ms", cpu, wall.elapsed());
        // The limit is 5% of one core: over 1000 ms that is 0.05 CPU-seconds, where a busy poll
        // would use about 1.
        QVERIFY2(cpu < 0.05 * double(wall.elapsed()) / 1000.0, qPrintable(QString::number(cpu)));
    }
};

QTEST_MAIN(CountersTest)
#include "tst_counters.moc"
