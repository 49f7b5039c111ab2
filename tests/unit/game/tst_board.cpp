// The deal and the layout of the 48 cards.
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "game/Game.h"

#include <QTest>
#include <QWidget>
#include <array>

namespace {

struct TBoardFixture {
    TFreshConfig Config;
    TPictureLists Lists = LoadPictureLists();
    QWidget Board;
    TGame Game{Board, Lists};
    TBoardFixture() {
        Board.resize(760, 564);
        Game.InitGame();
    }
    std::array<int, 25> FaceCounts() const {
        std::array<int, 25> counts{};
        for (int n = 1; n <= 48; ++n) {
            const int tag = Game.Cards[n]->Tag;
            if (tag >= 0 && tag <= 24)
                ++counts[tag];
        }
        return counts;
    }
    bool ShowsBack(int n) const {
        return Game.Cards[n]->Picture() == Lists.hatlapok.Item(2) && !Game.Cards[n]->FaceUp;
    }
};

QPoint PlaceOf(int n) {
    return {78 * ((n - 1) % 8) + 14, 90 * ((n - 1) / 8) + 14};
}

} // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    // Many deals with the real clock: each is 24 pairs with the unicorn for one face,
    // and over them every face, the unicorn included, reaches every position.
    void EveryDealIsTwentyFourPairs() {
        TBoardFixture f;
        std::array<std::array<bool, 49>, 25> reached{};
        const int deals = 4000;
        for (int d = 0; d < deals; ++d) {
            f.Game.Deal();
            const auto counts = f.FaceCounts();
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
            for (int n = 1; n <= 48; ++n) {
                const TKartya& card = *f.Game.Cards[n];
                reached[card.Tag][n] = true;
                QCOMPARE(card.FaceBitmap, &f.Lists.kepek.Item(card.Tag));
            }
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
        TBoardFixture f;
        f.Game.Rng = std::make_unique<TFixedRandom>(47);
        f.Game.Deal();
        // Every draw starts at card 48; the unicorn is pair 24.
        QCOMPARE(f.Game.Cards[48]->Tag, 1);
        for (int i = 2; i <= 23; ++i)
            QCOMPARE(f.Game.Cards[i - 1]->Tag, i);
        QCOMPARE(f.Game.Cards[23]->Tag, 0);
        QCOMPARE(f.Game.Cards[24]->Tag, 1);
        QCOMPARE(f.Game.Cards[47]->Tag, 0);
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
        TBoardFixture f;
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
            QCOMPARE(f.Game.Cards[n]->Tag, i == u ? 0 : i);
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

    void CardsLieAtTheirPlaces() {
        TBoardFixture f;
        for (int n = 1; n <= 48; ++n) {
            const TKartya& card = *f.Game.Cards[n];
            QCOMPARE(card.parentWidget(), &f.Board);
            QCOMPARE(card.geometry(), QRect(PlaceOf(n), QSize(74, 86)));
            QVERIFY(!card.isHidden());
            QVERIFY(f.ShowsBack(n));
            QVERIFY(card.Active);
            QVERIFY(card.Transparent());
        }
        QCOMPARE(f.Game.CardsLeft, 48);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        QCOMPARE(f.Game.FirstCard, nullptr);
        QCOMPARE(f.Game.SecondCard, nullptr);
    }

    // A deal changes faces only: a card that shows its back keeps showing it.
    void DealKeepsPlacesAndBacks() {
        TBoardFixture f;
        TKartya& a = *f.Game.Cards[3];
        TKartya& b = *f.Game.Cards[40];
        f.Game.FlipUp(a);
        f.Game.FlipUp(b);
        QCOMPARE(a.Picture(), *a.FaceBitmap);
        QCOMPARE(f.Game.FirstCard, &a);
        QCOMPARE(f.Game.SecondCard, &b);
        QCOMPARE(f.Game.OpenCount, quint8(2));
        f.Game.FlipDown(a);
        f.Game.FlipDown(b);
        for (int round = 0; round < 3; ++round) {
            f.Game.Deal();
            for (int n = 1; n <= 48; ++n) {
                QCOMPARE(f.Game.Cards[n]->pos(), PlaceOf(n));
                QVERIFY(f.ShowsBack(n));
            }
        }
    }

    void SetFaceOnAFaceDownCardKeepsTheBack() {
        TBoardFixture f;
        TKartya& card = *f.Game.Cards[17];
        f.Game.SetFace(card, 9);
        QCOMPARE(card.Tag, 9);
        QCOMPARE(card.FaceBitmap, &f.Lists.kepek.Item(9));
        QVERIFY(f.ShowsBack(17));
        f.Game.FlipUp(card);
        QCOMPARE(card.Picture(), f.Lists.kepek.Item(9));
    }

    // Remove hides the card but keeps it face up; the card switches reach hidden cards.
    void RemoveAndTheCardSwitches() {
        TBoardFixture f;
        TKartya& card = *f.Game.Cards[5];
        f.Game.FlipUp(card);
        f.Game.Remove(card);
        QVERIFY(card.isHidden());
        QVERIFY(card.FaceUp);
        QCOMPARE(card.pos(), PlaceOf(5));
        QCOMPARE(f.Game.CardsLeft, 47);
        QCOMPARE(f.Game.OpenCount, quint8(0));
        f.Game.DisableCards();
        for (int n = 1; n <= 48; ++n)
            QVERIFY(!f.Game.Cards[n]->Active);
        f.Game.EnableCards();
        for (int n = 1; n <= 48; ++n)
            QVERIFY(f.Game.Cards[n]->Active);
    }
};

QTEST_MAIN(BoardTest)
#include "tst_board.moc"
