// The board view and the counters on the main window draw what the game says.
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "windows/Form1.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

QPoint PlaceOf(int n) {
    return {78 * ((n - 1) % 8) + 14, 90 * ((n - 1) / 8) + 14};
}

// The main window dealt in order (card n pairs with card n + 24, cards 1 and 25 the
// unicorns), waits passing fifty times faster than real time, no sound.
struct TViewFixture {
    TFreshConfig Config;
    TForm1 Form;
    QTimer Waker;
    TViewFixture() {
        Form.Game->Rng = std::make_unique<TFixedRandom>(0);
        Form.Game->Deal();
        Form.Game->Timer1Off();
        Form.ClipPlayer = [](int) {};
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        Form.Clock.TickCount = [clock] { return quint32(clock->elapsed() * 50); };
        Waker.start(2);
    }
    TCardView& Card(int n) { return Form.Board->Card(n); }
    void ClickCard(int n) { QTest::mouseClick(&Card(n), Qt::LeftButton, {}, QPoint(37, 43)); }
    bool ShowsFace(int n) {
        return Form.Game->Cards[size_t(n)].FaceUp &&
               Card(n).Picture() == Form.Lists.kepek.Item(Form.Game->Cards[size_t(n)].Tag);
    }
    bool ShowsBack(int n) {
        return !Form.Game->Cards[size_t(n)].FaceUp &&
               Card(n).Picture() == Form.Lists.hatlapok.Item(2);
    }
    // The three digits a display shows, or ? for a glyph that is not a digit.
    QString Shown(const std::array<Toolkit::ImageControl*, 3>& digits) const {
        QString text;
        for (auto* image : digits) {
            int found = -1;
            for (int d = 0; d < 10; ++d)
                if (image->Picture() == Form.Lists.szamjegyek.Item(d))
                    found = d;
            text += found < 0 ? QStringLiteral("?") : QString::number(found);
        }
        return text;
    }
};

} // namespace

class BoardViewTest : public QObject {
    Q_OBJECT

private slots:
    void CardsLieAtTheirPlaces() {
        TViewFixture f;
        QCOMPARE(f.Form.Board->Count(), 48);
        for (int n = 1; n <= 48; ++n) {
            const TCardView& card = f.Card(n);
            QCOMPARE(card.parentWidget(), &f.Form);
            QCOMPARE(card.geometry(), QRect(PlaceOf(n), QSize(74, 86)));
            QCOMPARE(TBoardView::PlaceOf(StandardBoard, n), card.geometry());
            QVERIFY(!card.isHidden());
            QVERIFY(f.ShowsBack(n));
            QVERIFY(card.Transparent());
        }
    }

    // Smaller boards lie in the middle of the place of the large one.
    void OtherShapesAreCentred_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("3 x 4") << 3 << 4;
        QTest::newRow("4 x 6") << 4 << 6;
    }
    void OtherShapesAreCentred() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        const TBoardShape shape{rows, columns};
        QRect all, large;
        for (int n = 1; n <= shape.Count(); ++n)
            all |= TBoardView::PlaceOf(shape, n);
        for (int n = 1; n <= 48; ++n)
            large |= TBoardView::PlaceOf(StandardBoard, n);
        // Twice as large where the board fits the felt so: 3 x 4 does.
        const int zoom = rows * columns == 12 ? 2 : 1;
        QCOMPARE(TBoardView::ZoomOf(shape), zoom);
        QVERIFY(large.contains(all));
        QVERIFY((all.center() - large.center()).manhattanLength() <= 4);
        QCOMPARE(all.width(), (78 * columns - 4) * zoom);
        QCOMPARE(all.height(), (90 * rows - 4) * zoom);
        TViewFixture f;
        f.Form.Game->SetShape(shape);
        QCOMPARE(f.Form.Board->Count(), shape.Count());
        for (int n = 1; n <= shape.Count(); ++n) {
            QCOMPARE(f.Card(n).geometry(), TBoardView::PlaceOf(shape, n));
            QVERIFY(f.ShowsBack(n));
        }
        QCOMPARE(f.Form.findChildren<TCardView*>().size(), shape.Count());
        // The keys take the new cards: the board's place is on the first.
        QCOMPARE(f.Form.focusWidget(), &f.Card(1));
    }

    // A played turn as the window shows it: a pair leaves the board where it lay, a
    // mismatch turns back; new faces never show through a back.
    void TurnsAsShown() {
        TViewFixture f;
        f.ClickCard(2);
        QVERIFY(f.ShowsFace(2));
        f.ClickCard(26);
        for (int n : {2, 26}) {
            QVERIFY(f.Card(n).isHidden());
            QCOMPARE(f.Card(n).pos(), PlaceOf(n));
        }
        f.ClickCard(3);
        f.ClickCard(4);
        QVERIFY(f.ShowsBack(3) && f.ShowsBack(4));
        f.ClickCard(5);
        f.Form.Game->ResetBoard();
        f.Form.Game->Deal();
        for (int n = 1; n <= 48; ++n) {
            QVERIFY(!f.Card(n).isHidden());
            QCOMPARE(f.Card(n).pos(), PlaceOf(n));
            QVERIFY(f.ShowsBack(n));
        }
    }

    void CountersShowTheirValues_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-1") << -1 << "000";
        QTest::newRow("7") << 7 << "007";
        QTest::newRow("300") << 300 << "300";
        QTest::newRow("999") << 999 << "999";
        QTest::newRow("5000") << 5000 << "999";
    }
    void CountersShowTheirValues() {
        QFETCH(int, value);
        QFETCH(QString, shown);
        TViewFixture f;
        QCOMPARE(f.Shown(f.Form.ub), QStringLiteral("300"));
        QCOMPARE(f.Shown(f.Form.ts), QStringLiteral("000"));
        f.Form.Game->SetScore(123);
        f.Form.Game->SetBonus(value);
        QCOMPARE(f.Shown(f.Form.ub), shown);
        QCOMPARE(f.Shown(f.Form.ts), QStringLiteral("123"));
        f.Form.Game->SetScore(value);
        QCOMPARE(f.Shown(f.Form.ts), shown);
        f.Form.Game->SetBonus(1);
        f.Form.Clock.Tick();
        f.Form.Clock.Tick();
        QCOMPARE(f.Shown(f.Form.ub), QStringLiteral("000"));
    }
};

QTEST_MAIN(BoardViewTest)
#include "tst_board.moc"
