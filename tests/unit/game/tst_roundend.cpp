// The end of a round and the new round, on the game alone.
#include "ModelFixture.h"

#include <QTest>
#include <stdexcept>

namespace {

// Plays the whole board so that the round ends with exactly this score: the unicorns
// first with the bonus at 0, then the animal pairs, the score set just before the last.
void PlayRound(TModelFixture& f, qint32 score) {
    f.Game.SetBonus(0);
    f.Turn(1, 25);
    for (int n = 2; n <= 23; ++n)
        f.Turn(n, n + 24);
    f.Game.SetScore(score - 10);
    f.Turn(24, 48);
}

bool FreshRound(const TModelFixture& f) {
    for (int n = 1; n <= 48; ++n) {
        const TKartya& card = f.Game.Cards[size_t(n)];
        if (card.State() != TKartya::TState::FaceDown || !card.Active)
            return false;
    }
    return f.Game.CardsLeft == 48 && f.Game.OpenCount == 0 && f.Game.Score == 0 &&
           f.Game.Bonus == 300 && !f.Game.Busy;
}

} // namespace

class RoundEndTest : public QObject {
    Q_OBJECT

private slots:
    void Decision_data() {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("again");
        QTest::addColumn<QList<qint32>>("asked");
        QTest::addColumn<QList<qint32>>("entered");
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("quits");
        QTest::addColumn<QList<int>>("clipsAtTheEnd");
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<bool>("ticking");
        QTest::newRow("equal to the tenth: a high score")
            << 40 << 40 << true << QList<qint32>{} << QList<qint32>{40} << 1 << 0
            << QList<int>{0, 0, 1, 3} << true << false;
        QTest::newRow("above the tenth")
            << 40 << 530 << true << QList<qint32>{} << QList<qint32>{530} << 1 << 0
            << QList<int>{0, 0, 1, 3} << true << false;
        QTest::newRow("one below: play again")
            << 40 << 39 << true << QList<qint32>{39} << QList<qint32>{} << 0 << 0
            << QList<int>{0, 0, 1} << true << true;
        QTest::newRow("one below: quit")
            << 40 << 39 << false << QList<qint32>{39} << QList<qint32>{} << 0 << 1
            << QList<int>{0, 0, 1} << false << false;
        QTest::newRow("a full table of 500s, 230 points")
            << 500 << 230 << true << QList<qint32>{230} << QList<qint32>{} << 0 << 0
            << QList<int>{0, 0, 1} << true << true;
    }
    void Decision() {
        QFETCH(int, threshold);
        QFETCH(int, score);
        QFETCH(bool, again);
        QFETCH(QList<qint32>, asked);
        QFETCH(QList<qint32>, entered);
        QFETCH(int, tables);
        QFETCH(int, quits);
        QFETCH(QList<int>, clipsAtTheEnd);
        QFETCH(bool, fresh);
        QFETCH(bool, ticking);
        TModelFixture f;
        f.Host.Threshold = threshold;
        f.Host.Again = again;
        QList<qint32> over;
        QObject::connect(&f.Game, &TGame::RoundOver, [&](qint32 s) { over.append(s); });
        PlayRound(f, score);
        QCOMPARE(over, QList<qint32>{score});
        QCOMPARE(f.Host.Asked, asked);
        QCOMPARE(f.Host.Entered, entered);
        QCOMPARE(f.Host.TablesShown, tables);
        QCOMPARE(f.Host.Quits, quits);
        QCOMPARE(f.Clips.mid(f.Clips.size() - clipsAtTheEnd.size()), clipsAtTheEnd);
        QCOMPARE(FreshRound(f), fresh);
        // Play again starts the countdown; the table's own rule is the host's.
        QCOMPARE(f.Game.Timer1Running(), ticking);
        if (!fresh) // quitting leaves the emptied board as it is
            QCOMPARE(f.Game.CardsLeft, 0);
    }

    // A store error while the name is entered ends the round's end there: no clip, no
    // table, no new deal; the emptied board stays playable and New game deals again.
    void StoreErrorEndsTheRoundEndThere() {
        TModelFixture f;
        f.Host.OnEnter = [] { throw std::runtime_error("store"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PlayRound(f, 100));
        QCOMPARE(f.Host.TablesShown, 0);
        QCOMPARE(f.Clips.count(3), 0);
        QCOMPARE(f.Game.CardsLeft, 0);
        QVERIFY(!f.Game.Busy);
        for (int n = 1; n <= 48; ++n)
            QVERIFY(f.Game.Cards[size_t(n)].Active);
        f.Game.NewRound();
        QVERIFY(FreshRound(f));
    }

    // The unicorn as the last pair: its dialog first, the round's end after it.
    void UnicornLastThenTheRoundEnd() {
        TModelFixture f;
        QStringList order;
        QObject::connect(&f.Game, &TGame::UnicornFound, [&] { order << "unicorn"; });
        QObject::connect(&f.Game, &TGame::RoundOver, [&] { order << "over"; });
        for (int n = 2; n <= 24; ++n)
            f.Turn(n, n + 24);
        QVERIFY(order.isEmpty());
        f.Turn(1, 25);
        QCOMPARE(order, (QStringList{"unicorn", "over"}));
    }

    // New round in the middle of a turn turns the one open card back down; it is refused
    // while a pair is evaluated.
    void NewRound() {
        TModelFixture f;
        f.Turn(2, 26);
        f.Game.Click(5);
        f.Game.SetScore(77);
        f.Game.NewRound();
        QVERIFY(FreshRound(f));
        f.Game.SetScore(50);
        f.Clock.DuringWait = [&](qint32) { f.Game.NewRound(); };
        f.Turn(3, 4);
        QCOMPARE(f.Game.Score, 49); // no reset under the evaluation
        QVERIFY(!f.Game.Cards[3].FaceUp);
        QCOMPARE(f.Clock.Waits, QList<qint32>({500, 1000}));
    }
};

QTEST_MAIN(RoundEndTest)
#include "tst_roundend.moc"
