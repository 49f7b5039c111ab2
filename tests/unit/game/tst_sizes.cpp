// Boards of 12, 24 and 48 cards on the game alone: what a deal holds, and a new size
// taking over only with a new round.
#include "ModelFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <array>

class SizesTest : public QObject {
    Q_OBJECT

private slots:
    // Each deal: the unicorn pair and distinct creatures, each on two cards. Over many
    // deals a smaller board reaches every creature there is and the unicorn every place.
    void DealsOfEachSize_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("12") << 3 << 4;
        QTest::newRow("24") << 4 << 6;
        QTest::newRow("48") << 6 << 8;
    }
    void DealsOfEachSize() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        TFakeClock clock;
        TGame game(clock, nullptr, TBoardShape{rows, columns});
        const int count = rows * columns;
        std::array<bool, 25> faceSeen{};
        std::vector<bool> unicornAt(size_t(count) + 1);
        for (int d = 0; d < 2000; ++d) {
            game.Deal();
            std::array<int, 25> counts{};
            for (int n = 1; n <= count; ++n) {
                const qint32 tag = game.Cards[size_t(n)].Tag;
                QVERIFY2(tag >= 0 && tag <= 24, qPrintable(QString::number(tag)));
                ++counts.at(size_t(tag));
                if (tag == 0)
                    unicornAt[size_t(n)] = true;
            }
            QCOMPARE(counts[0], 2);
            int creatures = 0;
            for (int face = 1; face <= 24; ++face) {
                QVERIFY(counts[size_t(face)] == 0 || counts[size_t(face)] == 2);
                if (counts[size_t(face)]) {
                    ++creatures;
                    faceSeen[size_t(face)] = true;
                }
            }
            QCOMPARE(creatures, count / 2 - 1);
        }
        for (int face = 1; face <= 24; ++face)
            QVERIFY2(faceSeen[size_t(face)], qPrintable(QString::number(face)));
        for (int n = 1; n <= count; ++n)
            QVERIFY2(unicornAt[size_t(n)], qPrintable(QString::number(n)));
    }

    // A size chosen during a round waits for the next one, from New game or the round's
    // end alike; the board of the round in play never changes under the player.
    void ANewSizeComesWithTheNextRound() {
        TModelFixture f;
        QSignalSpy changed(&f.Game, &TGame::ShapeChanged);
        f.Game.Click(1);
        QVERIFY(!f.Game.Untouched);
        f.Game.SetNextShape(TBoardShape{3, 4});
        QCOMPARE(f.Game.Shape, StandardBoard);
        QCOMPARE(f.Game.Cards[1].State(), TKartya::TState::FaceUp);
        QCOMPARE(changed.count(), 0);
        f.Game.NewRound();
        QCOMPARE(f.Game.Shape, (TBoardShape{3, 4}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.Game.CardsLeft, 12);
        QCOMPARE(f.Game.Score, 0);
        QCOMPARE(f.Game.Bonus, 300);
        QVERIFY(f.Game.Untouched);
        // The next rounds keep it; a whole round ends into another of the same size.
        for (int n = 1; n <= 6; ++n)
            f.Turn(n, n + 6);
        QCOMPARE(f.Host.Entered.size(), 1);
        QCOMPARE(f.Game.Shape, (TBoardShape{3, 4}));
        QCOMPARE(f.Game.CardsLeft, 12);
        QCOMPARE(changed.count(), 1);
        // Back to the whole board at the next round's end.
        f.Game.SetNextShape(StandardBoard);
        for (int n = 1; n <= 6; ++n)
            f.Turn(n, n + 6);
        QCOMPARE(f.Game.Shape, StandardBoard);
        QCOMPARE(f.Game.CardsLeft, 48);
        // A shape with no room for its pairs is never taken.
        f.Game.SetNextShape(TBoardShape{7, 8});
        f.Game.NewRound();
        QCOMPARE(f.Game.Shape, StandardBoard);
    }
};

QTEST_GUILESS_MAIN(SizesTest)
#include "tst_sizes.moc"
