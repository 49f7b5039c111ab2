// The hint style: where a hint goes, what it looks like over what lay beneath, and
// when it comes and goes.
#include "toolkit/HintWindow.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

namespace {

const QRgb Beneath = qRgb(200, 150, 100) & 0xFFFFFF;

// Records when the hint window shows and hides.
class TWatch : public QObject {
public:
    QElapsedTimer Clock;
    qint64 ShownAt = -1, HiddenAt = -1;
    int Shows = 0;
    explicit TWatch(QWidget* window) {
        window->installEventFilter(this);
        Clock.start();
    }
    void Restart() {
        Clock.restart();
        ShownAt = HiddenAt = -1;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++Shows;
            ShownAt = Clock.elapsed();
        } else if (event->type() == QEvent::Hide) {
            HiddenAt = Clock.elapsed();
        }
        return false;
    }
};

// A window with two controls that have hints and one that has none.
struct THinted {
    QWidget Window;
    QWidget* A = new QWidget(&Window);
    QWidget* B = new QWidget(&Window);
    QWidget* Plain = new QWidget(&Window);
    Toolkit::THintStyle Style;
    QList<QRect> Grabbed;
    bool Exposed = false;

    THinted() {
        Window.resize(400, 300);
        Window.move(100, 100);
        A->setGeometry(100, 150, 40, 40);
        B->setGeometry(160, 150, 40, 40);
        Plain->setGeometry(220, 150, 40, 40);
        Style.SetHint(A, QStringLiteral("Alpha"));
        Style.SetHint(B, QStringLiteral("Beta"));
        Style.GrabScreen = [this](const QRect& place) {
            Grabbed << place;
            QPixmap beneath(place.size());
            beneath.fill(QColor(Beneath));
            return beneath;
        };
        Window.show();
        Exposed = QTest::qWaitForWindowExposed(&Window);
        // A move to where the pointer already is would be dropped as a repeat.
        QTest::mouseMove(Window.windowHandle(), {1, 1});
    }
    // Moves the pointer to a point of a control; gives the global point.
    QPoint Move(QWidget* control, QPoint at = {20, 20}) {
        QTest::mouseMove(Window.windowHandle(), control->mapTo(&Window, at));
        return control->mapToGlobal(at);
    }
};

} // namespace

class HintsTest : public QObject {
    Q_OBJECT

private slots:
    // Above right, else below left, below right, above left: the first that lies
    // wholly on the desktop, or the last.
    void Placing_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRegion>("desktop");
        QTest::addColumn<QRect>("place");
        const QSize size(80, 21);
        const QRegion screen(0, 0, 1024, 768);
        QTest::newRow("above right") << QPoint(500, 400) << screen << QRect({501, 379}, size);
        QTest::newRow("touching the top") << QPoint(500, 21) << screen << QRect({501, 0}, size);
        QTest::newRow("near the top: below left")
            << QPoint(500, 20) << screen << QRect({418, 21}, size);
        QTest::newRow("near the right: below left")
            << QPoint(950, 400) << screen << QRect({868, 401}, size);
        QTest::newRow("touching the right")
            << QPoint(942, 400) << screen << QRect({943, 379}, size);
        QTest::newRow("top left: below right") << QPoint(10, 10) << screen << QRect({16, 11}, size);
        QTest::newRow("bottom right: above left")
            << QPoint(1000, 760) << screen << QRect({920, 739}, size);
        QTest::newRow("left and bottom: above right")
            << QPoint(3, 760) << screen << QRect({4, 739}, size);
        QTest::newRow("nowhere: the last tried")
            << QPoint(25, 25) << QRegion(0, 0, 50, 50) << QRect({-55, 4}, size);
        // Two screens of unequal height: the bounding box would wrongly take the corner.
        QTest::newRow("beside a shorter screen")
            << QPoint(1020, 610) << (screen + QRegion(1024, 0, 800, 600))
            << QRect({938, 611}, size);
        QTest::newRow("on the second screen")
            << QPoint(1500, 300) << (screen + QRegion(1024, 0, 800, 600))
            << QRect({1501, 279}, size);
    }
    void Placing() {
        QFETCH(QPoint, pointer);
        QFETCH(QRegion, desktop);
        QFETCH(QRect, place);
        QCOMPARE(Toolkit::HintPlace(pointer, {80, 21}, desktop), place);
    }

    // The text's extent plus 12 across and 8 down; long texts wrap at the width given.
    void Size() {
        Toolkit::THintWindow hint;
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        const QFontMetrics metrics(font);
        const QString text = QStringLiteral("High scores");
        QCOMPARE(hint.SizeFor(text, 1000),
                 QSize(metrics.horizontalAdvance(text) + 12, metrics.height() + 8));
        const QString lots = QStringLiteral("a hint of many words that cannot fit on one line");
        const QSize wrapped = hint.SizeFor(lots, 120);
        QVERIFY(wrapped.width() <= 120 + 12);
        QVERIFY(wrapped.height() >= 3 * metrics.height() + 8);
    }

    // The outline, fill, text and checkered shadow over what lay beneath.
    void Pixels() {
        Toolkit::THintWindow hint;
        const QString text = QStringLiteral("Visit homepage");
        const QSize size = hint.SizeFor(text, 1000);
        QPixmap beneath(size);
        beneath.fill(QColor(Beneath));
        hint.ShowAt(text, QRect(QPoint(30, 40), size), 1000, beneath);
        QVERIFY(QTest::qWaitForWindowExposed(&hint));
        QCOMPARE(hint.geometry(), QRect(QPoint(30, 40), size));
        const QImage drawn = hint.Drawn();
        QCOMPARE(drawn.size(), size);
        // What the window shows is what it drew.
        QCOMPARE(hint.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 drawn.convertToFormat(QImage::Format_RGB32));

        const int w = size.width(), h = size.height();
        const auto at = [&](int x, int y) { return drawn.pixel(x, y) & 0xFFFFFF; };
        const QRgb black = 0, fill = Toolkit::THintWindow::FillColour().rgb() & 0xFFFFFF;
        const QRgb masked = Beneath & Toolkit::THintWindow::ShadowColour().rgb() & 0xFFFFFF;
        QVERIFY(masked != Beneath);
        // A one-pixel black outline round all but the last four columns and rows.
        for (const QPoint p :
             {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 5, h / 2), QPoint(w / 2, h - 5)})
            QCOMPARE(at(p.x(), p.y()), black);
        for (const QPoint p :
             {QPoint(w / 2, 1), QPoint(1, h / 2), QPoint(w - 6, h / 2), QPoint(w / 2, h - 6)})
            QCOMPARE(at(p.x(), p.y()), fill);
        // Corners cut by quarter-ellipses of 16 x 16: beneath shows at the very corner,
        // the outline reaches the edge 8 pixels in.
        QCOMPARE(at(0, 0), Beneath);
        QCOMPARE(at(1, 1), Beneath);
        QCOMPARE(at(8, 0), black);
        QCOMPARE(at(0, 8), black);
        QCOMPARE(at(w - 5, 0), Beneath);
        // The shadow: the outline moved by (4, 4), every other pixel masked; its straight
        // edges lie 4 + 8 pixels from its corners.
        for (int y = 12; y <= h - 9; ++y)
            for (int x = w - 4; x < w; ++x)
                QCOMPARE(at(x, y), (x + y) % 2 == 0 ? masked : Beneath);
        for (int x = 12; x <= w - 9; ++x)
            for (int y = h - 4; y < h; ++y)
                QCOMPARE(at(x, y), (x + y) % 2 == 0 ? masked : Beneath);
        // Above and left of the shadow's own rounded corners beneath is left alone.
        QCOMPARE(at(w - 1, 2), Beneath);
        QCOMPARE(at(w - 1, h - 1), Beneath);
        QCOMPARE(at(2, h - 1), Beneath);
        // The text, set 5 pixels in; nothing of it left of that.
        int ink = 0;
        for (int y = 1; y < h - 5; ++y)
            for (int x = 1; x < w - 5; ++x)
                if (at(x, y) != fill && at(x, y) != black && at(x, y) != Beneath) {
                    ++ink;
                    QVERIFY2(x >= 5 && y >= 5, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
        QVERIFY(ink > 20);
    }

    // Above every window, never taking the focus nor the pointer.
    void Stacking() {
        Toolkit::THintWindow hint;
        QCOMPARE(hint.windowType(), Qt::ToolTip);
        QVERIFY(hint.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(hint.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(hint.windowFlags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(hint.testAttribute(Qt::WA_ShowWithoutActivating));
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        hint.ShowAt(QStringLiteral("x"), QRect(10, 10, 30, 20), 100, {});
        QVERIFY(QTest::qWaitForWindowExposed(&hint));
        QCOMPARE(QGuiApplication::focusWindow(), other.windowHandle());
    }

    // After the pointer has rested 500 ms, shown at its place for the pointer there, over
    // a picture of that place; gone 2500 ms later, and not back until the pointer leaves.
    void ComesAndGoes() {
        THinted fix;
        QVERIFY(fix.Exposed);
        TWatch watch(&fix.Style.Window());
        fix.Move(fix.A, {5, 5});
        QTest::qWait(200);
        watch.Restart();
        const QPoint pointer = fix.Move(fix.A);
        QTRY_VERIFY_WITH_TIMEOUT(watch.ShownAt >= 0, 3000);
        // The last movement started the wait afresh.
        QVERIFY2(watch.ShownAt >= 450, qPrintable(QString::number(watch.ShownAt)));
        QCOMPARE(fix.Style.Showing(), fix.A);
        QCOMPARE(fix.Style.Window().Text(), QStringLiteral("Alpha"));
        const QSize size = fix.Style.Window().SizeFor(QStringLiteral("Alpha"),
                                                      fix.A->screen()->geometry().width() / 4);
        const QRect place = Toolkit::HintPlace(pointer, size, fix.Style.Desktop());
        QCOMPARE(fix.Style.Window().geometry(), place);
        QCOMPARE(fix.Grabbed, QList<QRect>{place});
        QCOMPARE(fix.Style.Window().Drawn().pixel(0, 0) & 0xFFFFFF, Beneath);

        QTRY_VERIFY_WITH_TIMEOUT(watch.HiddenAt >= 0, 6000);
        QVERIFY2(watch.HiddenAt - watch.ShownAt >= 2400,
                 qPrintable(QString::number(watch.HiddenAt - watch.ShownAt)));
        // Resting on, or moving about the same control, brings it back no more.
        fix.Move(fix.A, {25, 25});
        QTest::qWait(800);
        QCOMPARE(watch.Shows, 1);
        // Another control has its own hint.
        fix.Move(fix.B);
        QTRY_COMPARE_WITH_TIMEOUT(fix.Style.Showing(), fix.B, 3000);
        QCOMPARE(fix.Style.Window().Text(), QStringLiteral("Beta"));
    }

    // Leaving the control, or pressing on it, takes the hint away at once; a control
    // without a hint shows none.
    void LeavingOrPressing() {
        THinted fix;
        QVERIFY(fix.Exposed);
        fix.Move(fix.A);
        QTRY_COMPARE_WITH_TIMEOUT(fix.Style.Showing(), fix.A, 3000);
        fix.Move(fix.Plain);
        QVERIFY(!fix.Style.Window().isVisible());
        QTest::qWait(800);
        QVERIFY(!fix.Style.Window().isVisible());

        fix.Move(fix.B);
        QTRY_COMPARE_WITH_TIMEOUT(fix.Style.Showing(), fix.B, 3000);
        QTest::mousePress(fix.Window.windowHandle(), Qt::LeftButton, {},
                          fix.B->mapTo(&fix.Window, QPoint(20, 20)));
        QVERIFY(!fix.Style.Window().isVisible());
        QTest::mouseRelease(fix.Window.windowHandle(), Qt::LeftButton, {},
                            fix.B->mapTo(&fix.Window, QPoint(20, 20)));
        fix.Move(fix.B, {22, 22});
        QTest::qWait(800);
        QVERIFY(!fix.Style.Window().isVisible());
        // Back again after leaving.
        fix.Move(fix.Plain);
        fix.Move(fix.B);
        QTRY_COMPARE_WITH_TIMEOUT(fix.Style.Showing(), fix.B, 3000);
    }

    // No hint while another window is modal: neither when the pointer comes while it
    // is open, nor when it opens while the pointer rests.
    void NotWhileModal() {
        THinted fix;
        QVERIFY(fix.Exposed);
        TWatch watch(&fix.Style.Window());
        QWidget dialog(nullptr, Qt::Dialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setGeometry(600, 100, 100, 80);

        fix.Move(fix.A);
        dialog.show();
        QTest::qWait(1000);
        QCOMPARE(watch.Shows, 0);

        fix.Move(fix.B);
        fix.Move(fix.B, {10, 10});
        QTest::qWait(1000);
        QCOMPARE(watch.Shows, 0);

        dialog.hide();
        fix.Move(fix.Plain);
        fix.Move(fix.A);
        QTRY_COMPARE_WITH_TIMEOUT(watch.Shows, 1, 3000);
        // A dialog that opens over a shown hint takes it away.
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!fix.Style.Window().isVisible(), 3000);
    }

    // Near the screen's right edge the real desktop sends it below and left.
    void NearTheScreenEdge() {
        THinted fix;
        QVERIFY(fix.Exposed);
        const QRect screen = fix.Window.screen()->geometry();
        fix.Window.move(screen.right() - fix.A->x() - 30, 200);
        QTRY_VERIFY(fix.A->mapToGlobal(QPoint(20, 20)).x() > screen.right() - 20);
        const QPoint pointer = fix.Move(fix.A);
        QTRY_COMPARE_WITH_TIMEOUT(fix.Style.Showing(), fix.A, 3000);
        const QRect place = fix.Style.Window().geometry();
        QCOMPARE(place.right(), pointer.x() - 3);
        QCOMPARE(place.top(), pointer.y() + 1);
    }
};

QTEST_MAIN(HintsTest)
#include "tst_hints.moc"
