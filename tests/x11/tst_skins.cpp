// The real game's main window under a real X server: its shape lets clicks
// through where the skin is key-coloured, and dragging its bare skin moves it.
#include "X11Fixture.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

// A window of the test itself, lying under the game and a little beyond it.
class TBeneath : public QWidget {
public:
    // Kept below the game: a window manager raises a window that is clicked.
    TBeneath()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint) {}
    QList<QPoint> Presses; // global positions

protected:
    void mousePressEvent(QMouseEvent* event) override {
        Presses.append(event->globalPosition().toPoint());
    }
};

} // namespace

class SkinsTest : public QObject {
    Q_OBJECT
    TGameProcess Game;
    TBeneath Beneath;

private slots:
    void initTestCase() {
        QVERIFY(Game.Start());
        Beneath.setGeometry(Game.Geometry().adjusted(-20, -20, 20, 20));
        Beneath.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Beneath));
        RaiseWindow(Game.Window());
        Settle(200);
    }
    void cleanupTestCase() { Game.Stop(); }

    void ClickThrough_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("through");
        QTest::newRow("beside the button slot") << QPoint(730, 400) << true;
        QTest::newRow("right of column 709") << QPoint(710, 300) << true;
        QTest::newRow("below the step") << QPoint(759, 535) << true;
        QTest::newRow("top-left corner") << QPoint(0, 0) << true;
        QTest::newRow("top-right corner") << QPoint(759, 2) << true;
        QTest::newRow("bottom-left corner") << QPoint(0, 563) << true;
        QTest::newRow("column 709") << QPoint(709, 400) << false;
        QTest::newRow("left rim") << QPoint(2, 300) << false;
        QTest::newRow("score column") << QPoint(750, 100) << false;
    }
    void ClickThrough() {
        QFETCH(QPoint, at);
        QFETCH(bool, through);
        const QPoint origin = Game.Geometry().topLeft();
        Beneath.Presses.clear();
        Game.ClickAt(at.x(), at.y());
        // A click outside the game always reaches the window beneath; once it
        // has, any press from the first click has arrived before it.
        Game.ClickAt(-10, 300);
        QTRY_VERIFY_WITH_TIMEOUT(!Beneath.Presses.isEmpty() &&
                                     Beneath.Presses.last() == origin + QPoint(-10, 300),
                                 5000);
        const QList<QPoint> expected = through
                                           ? QList<QPoint>{origin + at, origin + QPoint(-10, 300)}
                                           : QList<QPoint>{origin + QPoint(-10, 300)};
        QCOMPARE(Beneath.Presses, expected);
        QCOMPARE(Game.Geometry().topLeft(), origin);
    }

    // The window follows a drag that starts on the bare skin, by the drag's
    // distance; a drag that starts on a card or a digit moves nothing.
    void Drag_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<bool>("moves");
        QTest::newRow("card") << QPoint(51, 57) << QPoint(40, 25) << false;
        QTest::newRow("digit") << QPoint(676, 155) << QPoint(-30, 20) << false;
        QTest::newRow("between the panels") << QPoint(645, 300) << QPoint(40, 25) << true;
        QTest::newRow("left rim") << QPoint(4, 300) << QPoint(-30, 50) << true;
        QTest::newRow("between two cards") << QPoint(90, 150) << QPoint(-15, -60) << true;
        QTest::newRow("score column") << QPoint(700, 100) << QPoint(60, -20) << true;
    }
    void Drag() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        QFETCH(bool, moves);
        const QRect before = Game.Geometry();
        if (moves)
            DragWindow(Game.Window(), before.topLeft() + from, by);
        else
            ::Drag(before.topLeft() + from, by);
        if (moves) {
            QTRY_COMPARE_WITH_TIMEOUT(Game.Geometry().topLeft(), before.topLeft() + by, 5000);
        } else {
            Settle(300);
            QCOMPARE(Game.Geometry().topLeft(), before.topLeft());
        }
        QCOMPARE(Game.Geometry().size(), QSize(760, 564));
    }
};

TUMBALO_X11_MAIN(SkinsTest)
#include "tst_skins.moc"
