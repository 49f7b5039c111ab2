// The deal and the board's shape, on the game alone.
#include "ModelFixture.h"
#include "game/CardNames.h"

#include <QTest>
#include <array>

namespace {

std::array<int, 25> FaceCounts(const TGame& game) {
    std::array<int, 25> counts{};
    for (int n = 1; n <= game.Shape.Count(); ++n) {
        const int tag = game.Cards[size_t(n)].Tag;
        if (tag >= 0 && tag <= 24)
            ++counts[size_t(tag)];
    }
    return counts;
}

} // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    // Many deals with the real clock: each is 24 pairs with the unicorn for one face,
    // and over them every face, the unicorn included, reaches every position.
    void EveryDealIsTwentyFourPairs() {
        TFakeClock clock;
        TGame game(clock);
        std::array<std::array<bool, 49>, 25> reached{};
        const int deals = 4000;
        for (int d = 0; d < deals; ++d) {
            game.Deal();
            const auto counts = FaceCounts(game);
            int tagged = 0, absent = 0;
            for (int face = 0; face <= 24; ++face) {
                tagged += counts[face];
                if (face == 0)
                    QCOMPARE(counts[0], 2);
                else if (counts[face] == 0)
                    ++absent;
                else
                    QCOMPARE(counts[face], 2);
            }
            QCOMPARE(tagged, 48); // so no card kept -1
            QCOMPARE(absent, 1);
            for (int n = 1; n <= 48; ++n)
                reached[size_t(game.Cards[size_t(n)].Tag)][size_t(n)] = true;
        }
        int unreached = 0;
        for (int face = 0; face <= 24; ++face)
            for (int n = 1; n <= 48; ++n)
                unreached += reached[face][n] ? 0 : 1;
        qInfo("face/position pairs never reached in %d deals: %d of 1200", deals, unreached);
        QCOMPARE(unreached, 0);
    }

    // A start position on a taken card 48 goes on at card 1.
    void ProbeWrapsFromLastCardToFirst() {
        TModelFixture f;
        f.Game.Rng = std::make_unique<TFixedRandom>(47);
        f.Game.Deal();
        // Every draw starts at card 48; the unicorn is pair 24.
        QCOMPARE(f.Card(48).Tag, 1);
        for (int i = 2; i <= 23; ++i)
            QCOMPARE(f.Card(i - 1).Tag, i);
        QCOMPARE(f.Card(23).Tag, 0);
        QCOMPARE(f.Card(24).Tag, 1);
        QCOMPARE(f.Card(47).Tag, 0);
    }

    // A clock that stands still gives every draw the same start: the pairs lie in order.
    void FrozenClockLaysPairsOutInOrder_data() {
        QTest::addColumn<quint64>("reading");
        QTest::newRow("zero") << quint64(0);
        QTest::newRow("one") << quint64(1);
        QTest::newRow("large") << quint64(0x123456789ABCDEFULL);
    }
    void FrozenClockLaysPairsOutInOrder() {
        QFETCH(quint64, reading);
        TModelFixture f;
        f.Game.Rng = std::make_unique<TRandom>();
        f.Game.Clock = [reading] { return reading; };
        f.Game.Deal();
        TRandom probe;
        probe.Randomize(reading);
        const int u = probe.Random(24) + 1;
        probe.Randomize(reading);
        const int start = probe.Random(48) + 1;
        for (int k = 0; k < 48; ++k) {
            const int n = (start - 1 + k) % 48 + 1;
            const int i = k % 24 + 1;
            QCOMPARE(f.Card(n).Tag, i == u ? 0 : i);
        }
    }

    // Neighbouring clock readings give unrelated draws.
    void NearbySeedsSpreadOverTheRange() {
        TRandom rng;
        std::array<int, 48> hits{};
        for (quint64 seed = 1000; seed < 1000 + 48 * 200; ++seed) {
            rng.Randomize(seed);
            ++hits[rng.Random(48)];
        }
        for (int h : hits)
            QVERIFY2(h > 120 && h < 280, qPrintable(QString::number(h)));
    }

    // A fresh game: every card face down on the board, none of the turn's cards set.
    void FreshBoard() {
        TModelFixture f;
        for (int n = 1; n <= 48; ++n) {
            QCOMPARE(f.Card(n).Number, n);
            QCOMPARE(f.Card(n).State(), TKartya::TState::FaceDown);
            QVERIFY(f.Card(n).Active);
        }
        QCOMPARE(f.Game.CardsLeft, 48);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        QCOMPARE(f.Game.FirstCard, nullptr);
        QCOMPARE(f.Game.SecondCard, nullptr);
        QVERIFY(!f.Game.Busy);
    }

    // A deal changes faces only: a face-down card stays face down.
    void DealKeepsCardsFaceDown() {
        TModelFixture f;
        TKartya& a = f.Card(3);
        TKartya& b = f.Card(40);
        f.Game.FlipUp(a);
        f.Game.FlipUp(b);
        QCOMPARE(f.Game.FirstCard, &a);
        QCOMPARE(f.Game.SecondCard, &b);
        QCOMPARE(f.Game.OpenCount, quint8(2));
        f.Game.FlipDown(a);
        f.Game.FlipDown(b);
        int dealt = 0;
        QObject::connect(&f.Game, &TGame::Dealt, [&] { ++dealt; });
        f.Game.Rng = std::make_unique<TRandom>();
        for (int round = 0; round < 3; ++round) {
            f.Game.Deal();
            for (int n = 1; n <= 48; ++n)
                QCOMPARE(f.Card(n).State(), TKartya::TState::FaceDown);
        }
        QCOMPARE(dealt, 3);
    }

    // Remove takes the card off the board but keeps it face up; the card switches reach
    // removed cards.
    void RemoveAndTheCardSwitches() {
        TModelFixture f;
        TKartya& card = f.Card(5);
        QList<int> gone;
        QObject::connect(&f.Game, &TGame::CardGone, [&](int n) { gone.append(n); });
        f.Game.FlipUp(card);
        f.Game.Remove(card);
        QCOMPARE(card.State(), TKartya::TState::Gone);
        QVERIFY(card.FaceUp);
        QVERIFY(!f.Game.OnBoard(5));
        QCOMPARE(gone, QList<int>{5});
        QCOMPARE(f.Game.CardsLeft, 47);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        f.Game.DisableCards();
        for (int n = 1; n <= 48; ++n)
            QVERIFY(!f.Card(n).Active);
        f.Game.EnableCards();
        for (int n = 1; n <= 48; ++n)
            QVERIFY(f.Card(n).Active);
    }

    // Other shapes: each deal is the shape's pairs, the unicorn one of them, and a whole
    // round plays through to the next deal.
    void OtherShapes_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("3 x 4") << 3 << 4;
        QTest::newRow("4 x 6") << 4 << 6;
        QTest::newRow("6 x 8") << 6 << 8;
    }
    void OtherShapes() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        const TBoardShape shape{rows, columns};
        TModelFixture f(shape);
        const int count = rows * columns;
        QCOMPARE(int(f.Game.Cards.size()), count + 1);
        QCOMPARE(f.Game.CardsLeft, count);
        const auto counts = FaceCounts(f.Game);
        QCOMPARE(counts[0], 2);
        for (int face = 1; face <= 24; ++face)
            QCOMPARE(counts[size_t(face)], face >= 2 && face <= count / 2 ? 2 : 0);
        QCOMPARE(CardName(f.Game, count),
                 QStringLiteral("Card %1 of %2, face down").arg(count).arg(count));
        for (int n = 1; n <= count / 2; ++n)
            f.Turn(n, n + count / 2);
        QCOMPARE(f.Unicorns.size(), 1);
        QCOMPARE(f.Host.Entered.size() + f.Host.Asked.size(), 1);
        QCOMPARE(f.Game.CardsLeft, count);
        QCOMPARE(f.Game.Score, 0);
    }

    // Changing the shape makes the new cards, face down and dealt, and is refused while
    // a pair is evaluated, for a board of no pairs or of more pairs than there are faces.
    void SetShape() {
        TModelFixture f;
        int changed = 0;
        QObject::connect(&f.Game, &TGame::ShapeChanged, [&] { ++changed; });
        f.Game.Click(3);
        f.Game.SetShape({3, 4});
        QCOMPARE(changed, 1);
        QCOMPARE(f.Game.Shape, (TBoardShape{3, 4}));
        QCOMPARE(f.Game.CardsLeft, 12);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        QCOMPARE(FaceCounts(f.Game)[0], 2);
        for (const TBoardShape wrong :
             {TBoardShape{3, 3}, TBoardShape{0, 4}, TBoardShape{-2, -4}, TBoardShape{7, 8}})
            f.Game.SetShape(wrong);
        QCOMPARE(f.Game.Shape, (TBoardShape{3, 4}));
        f.Clock.DuringWait = [&](qint32) { f.Game.SetShape(StandardBoard); };
        f.Turn(1, 2);
        QCOMPARE(f.Game.Shape, (TBoardShape{3, 4}));
        QCOMPARE(changed, 1);
        TFakeClock clock;
        QCOMPARE(TGame(clock, nullptr, {5, 5}).Shape, StandardBoard);
    }
};

QTEST_MAIN(BoardTest)
#include "tst_board.moc"
