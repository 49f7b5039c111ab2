// Turning cards up and resolving pairs.
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "game/Game.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

// One dealt game on its own board. Player-facing ends such as clips, dialogs and the name prompt
// are replaced by lists that tests read afterwards. Member order matters: Game takes Board and
// Lists by name, so both come before it, and NewButton, a child of Board, is destroyed before its
// parent.
struct TTurnFixture {
    TFreshConfig Config;
    TPictureLists Lists = LoadPictureLists();
    QWidget Board;
    TGame Game{Board, Lists};
    Toolkit::ImageControl NewButton{&Board};
    QList<int> Clips;
    QList<qint32> UnicornDialogs;
    QList<qint32> HighScores; // the scores the round end asked a name for

    TTurnFixture() {
        Board.resize(760, 564);
        NewButton.Tag = 1;
        Game.NewButton = &NewButton;
        // Set before InitGame so that the deal is the same each time; LayoutIsKnown pins the
        // result that the other tests' card numbers rely on.
        Game.Rng = std::make_unique<TFixedRandom>(0);
        Game.ClipPlayer = [this](int n) { Clips.append(n); };
        Game.ShowUnicornBonus = [this](qint32 bonus) { UnicornDialogs.append(bonus); };
        Game.EnterHighScore = [this](qint32 score) { HighScores.append(score); };
        Game.InitGame();
        Game.Timer1Off(); // ticks only where a test wants them
        Board.show();
    }
    TKartya& Card(int n) { return *Game.Cards[n]; }
    // The event is delivered directly, so the card's click handler has finished on return. For the
    // second card of a turn that includes the whole evaluation wait.
    void ClickCard(int n) { QTest::mouseClick(&Card(n), Qt::LeftButton, {}, QPoint(37, 43)); }
    // Flag and picture must agree, so a card flipped in state but not redrawn, or the reverse,
    // counts as neither face nor back.
    bool ShowsFace(int n) { return Card(n).FaceUp && Card(n).Picture() == *Card(n).FaceBitmap; }
    bool ShowsBack(int n) { return !Card(n).FaceUp && Card(n).Picture() == *Card(n).BackBitmap; }
    // Makes waits pass quickly: the tick count runs fifty times faster than real
    // time, and a frequent timer wakes the waits to look at it.
    QTimer Waker;
    void FastTicks() {
        // Shared, because the tick function outlives this call and keeps the clock alive through
        // its own copy.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        // A wait of 500 ticks is over after 10 ms of real time, one of 1000 after 20 ms.
        Game.TickCount = [clock] { return quint32(clock->elapsed() * 50); };
        Waker.start(5);
    }
};

// What the board looked like while the evaluation was waiting.
struct TDuringWait {
    // The -1 and false defaults match no expected value, so a sample that never ran cannot pass
    // for a good one.
    bool Sampled = false;
    qint32 Busy = -1, Score = -1;
    bool FirstShown = false, SecondShown = false;
};

// Must be called before the second click, which does not return until the wait is over. At 250 ms
// the sample falls inside even the shorter wait of 500 ms. Both f and seen are held by reference
// and have to live until then.
void SampleDuringWait(TTurnFixture& f, int first, int second, TDuringWait& seen) {
    QTimer::singleShot(250, [&f, first, second, &seen] {
        seen.Sampled = true;
        seen.Busy = f.NewButton.Tag;
        seen.Score = f.Game.Score;
        seen.FirstShown = f.ShowsFace(first) && f.Card(first).isVisible();
        seen.SecondShown = f.ShowsFace(second) && f.Card(second).isVisible();
    });
}

} // namespace

class TurnsTest : public QObject {
    Q_OBJECT

private slots:
    // With this deal the unicorns (tag 0) are cards 1 and 25, and an animal card n from 2 to 24
    // has its partner at n + 24.
    void LayoutIsKnown() {
        TTurnFixture f;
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
        QTest::addColumn<int>("scoreDuringWait");
        QTest::addColumn<int>("bonusAfter");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QList<int>>("clips");
        QTest::addColumn<QList<qint32>>("dialogs");
        // A pair adds 10, already during the wait: 5 becomes 15.
        QTest::newRow("pair") << 2 << 26 << 5 << 300 << 15 << 15 << 300 << true
                              << QList<int>{0, 0, 1} << QList<qint32>{};
        QTest::newRow("pair, second card first") << 30 << 6 << 0 << 300 << 10 << 10 << 300 << true
                                                 << QList<int>{0, 0, 1} << QList<qint32>{};
        QTest::newRow("mismatch") << 2 << 3 << 5 << 300 << 4 << 4 << 300 << false
                                  << QList<int>{0, 0} << QList<qint32>{};
        // A mismatch costs one point, but the score stops at 0.
        QTest::newRow("mismatch at score 0")
            << 2 << 27 << 0 << 300 << 0 << 0 << 300 << false << QList<int>{0, 0} << QList<qint32>{};
        // The bonus is added after the wait: the score still reads 20 during it, then 20 + 123 =
        // 143, and the bonus drops to 0.
        QTest::newRow("unicorn pair") << 1 << 25 << 20 << 123 << 143 << 20 << 0 << true
                                      << QList<int>{0, 0, 2} << QList<qint32>{123};
        // The dialog appears even when there is nothing to add.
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
        TTurnFixture f;
        f.Game.SetScore(score);
        f.Game.SetBonus(bonus);

        f.ClickCard(first);
        QCOMPARE(f.Game.OpenCount, quint8(1));
        // A lone open card sits in SecondCard; the next click moves it to FirstCard, as the checks
        // after the turn show.
        QCOMPARE(f.Game.SecondCard, &f.Card(first));
        QVERIFY(f.ShowsFace(first));
        QCOMPARE(f.NewButton.Tag, 1);

        TDuringWait seen;
        SampleDuringWait(f, first, second, seen);
        QElapsedTimer took;
        took.start();
        f.ClickCard(second); // evaluates before it returns
        QVERIFY(seen.Sampled);
        QCOMPARE(seen.Busy, 0);
        QCOMPARE(seen.Score, scoreDuringWait);
        QVERIFY(seen.FirstShown);
        QVERIFY(seen.SecondShown);
        // A pair waits half a second, a mismatch a full one; one millisecond is allowed for
        // rounding.
        QVERIFY(took.elapsed() >= (removed ? 500 : 1000) - 1);

        QCOMPARE(f.Game.FirstCard, &f.Card(first));
        QCOMPARE(f.Game.SecondCard, &f.Card(second));
        QCOMPARE(f.Game.Score, scoreAfter);
        QCOMPARE(f.Game.Bonus, bonusAfter);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        QCOMPARE(f.Game.CardsLeft, removed ? 46 : 48);
        QCOMPARE(f.NewButton.Tag, 1);
        for (int n : {first, second}) {
            // A removed card is hidden but stays face up; a mismatched one is turned back and
            // stays on the board.
            QCOMPARE(f.Card(n).isHidden(), removed);
            if (removed)
                QVERIFY(f.Card(n).FaceUp);
            else
                QVERIFY(f.ShowsBack(n));
        }
        for (int n = 1; n <= 48; ++n)
            QVERIFY(f.Card(n).Active);
        QCOMPARE(f.Clips, clips);
        QCOMPARE(f.UnicornDialogs, dialogs);
    }

    void ClickingTheFaceUpCardAgainDoesNothing() {
        TTurnFixture f;
        f.ClickCard(7);
        f.ClickCard(7);
        QCOMPARE(f.Clips, QList<int>{0});
        QCOMPARE(f.Game.OpenCount, quint8(1));
        QCOMPARE(f.NewButton.Tag, 1);
        QVERIFY(f.ShowsFace(7));
    }

    void NoSoundNoClips() {
        TTurnFixture f;
        f.Game.SoundOn = false;
        f.FastTicks();
        f.ClickCard(2);
        f.ClickCard(26);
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
        TTurnFixture f;
        // Runs from within the wait, 200 ms in. It tries a face-down pair, 10 and 34, as well as
        // the two cards being evaluated.
        QTimer::singleShot(200, [&f, second] {
            f.ClickCard(10);
            f.ClickCard(34);
            f.ClickCard(2);
            f.ClickCard(second);
        });
        f.ClickCard(2);
        f.ClickCard(second);
        for (int n : {10, 34})
            QVERIFY(f.ShowsBack(n));
        // Two turning clips for the two real clicks; an accepted extra click would add another.
        QCOMPARE(f.Clips.count(0), 2);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        // The board plays on normally afterwards.
        f.ClickCard(10);
        QCOMPARE(f.Game.OpenCount, quint8(1));
        QVERIFY(f.ShowsFace(10));
    }

    void CountdownGoesOnDuringTheWait() {
        TTurnFixture f;
        f.Game.SetBonus(100);
        // Ten times the normal pace, so the one-second mismatch wait spans about ten ticks; the
        // check asks for a loss of at least five.
        f.Game.Timer1.setInterval(100);
        f.Game.Timer1On();
        f.ClickCard(2);
        f.ClickCard(3);
        QVERIFY2(f.Game.Bonus <= 95, qPrintable(QString::number(f.Game.Bonus)));
        f.Game.Timer1Off();
        f.Game.Timer1.setInterval(1000);
    }

    // A dialog opened from inside the wait holds the evaluation until it closes.
    void DialogOpenedDuringTheWait() {
        TTurnFixture f;
        bool closed = false;
        QDialog dialog;
        QTimer::singleShot(100, [&] {
            // Armed before exec, which blocks. The dialog closes about 1.6 s in, well past the
            // one-second wait, yet the cards must still be face up and the button busy.
            QTimer::singleShot(1500, [&] {
                QCOMPARE(f.NewButton.Tag, 0);
                QVERIFY(f.ShowsFace(2) && f.ShowsFace(3));
                closed = true;
                dialog.accept();
            });
            dialog.exec();
        });
        f.ClickCard(2);
        f.ClickCard(3);
        QVERIFY(closed);
        QVERIFY(f.ShowsBack(2) && f.ShowsBack(3));
        QCOMPARE(f.NewButton.Tag, 1);
    }

    // The best round: the unicorn first with the full bonus, then every animal pair.
    void BestRoundScores530() {
        TTurnFixture f;
        f.FastTicks();
        f.ClickCard(1);
        f.ClickCard(25);
        for (int n = 2; n <= 24; ++n) {
            f.ClickCard(n);
            f.ClickCard(n + 24);
        }
        // 300 for the unicorns plus 23 animal pairs at 10 each makes 530. The bonus is still full
        // because the fixture stopped the countdown.
        QCOMPARE(f.HighScores, QList<qint32>{530});
        QCOMPARE(f.UnicornDialogs, QList<qint32>{300});
    }
};

QTEST_MAIN(TurnsTest)
#include "tst_turns.moc"
