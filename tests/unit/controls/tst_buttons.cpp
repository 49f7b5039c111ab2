// The toolkit's picture buttons on their own: what counts as the button, the faces
// as the pointer comes and goes, presses and releases, the small button's glyph.
#include "toolkit/PictureButton.h"
#include "toolkit/SmallButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace {

const QRgb Magenta = qRgb(255, 0, 255) & 0xFFFFFF;
const QRgb Ground = qRgb(20, 90, 40) & 0xFFFFFF;
const QRgb Deep = qRgb(0, 60, 200) & 0xFFFFFF;
const QRgb Light = qRgb(90, 160, 255) & 0xFFFFFF;

// A round face on magenta, 40 x 40.
QImage RoundFace(QRgb disc) {
    QImage face(40, 40, QImage::Format_RGB32);
    face.fill(Magenta);
    QPainter painter(&face);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(disc));
    painter.drawEllipse(0, 0, 40, 40);
    return face;
}

// Counts the presses that reach it: the window's skin, as far as the button knows.
class TGround : public QWidget {
public:
    int Presses = 0;
    TGround() {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(Ground));
        setPalette(palette);
        setAutoFillBackground(true);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { ++Presses; }
};

struct TButtonOnGround {
    TGround Window;
    Toolkit::TPictureButton* Button = new Toolkit::TPictureButton(&Window);
    QPoint Pointer; // global, as the pointer check sees it
    int Clicks = 0;
    bool Exposed = false;

    TButtonOnGround() {
        Window.resize(200, 120);
        Button->move(50, 30);
        // Held down it shows the rest face, as the game's buttons do.
        Button->SetFaces(RoundFace(Light), RoundFace(Deep), RoundFace(Light));
        Button->PointerPos = [this] { return Pointer; };
        QObject::connect(Button, &Toolkit::ImageControl::Clicked, [this] { ++Clicks; });
        Window.show();
        Exposed = QTest::qWaitForWindowExposed(&Window);
        // A move to where the pointer already is would be dropped as a repeat.
        QTest::mouseMove(Window.windowHandle(), {1, 1});
    }
    // A point of the button, in the window.
    QPoint At(QPoint onButton) const { return Button->mapTo(&Window, onButton); }
    void Move(QPoint onButton) {
        Pointer = Button->mapToGlobal(onButton);
        QTest::mouseMove(Window.windowHandle(), At(onButton));
    }
    void Press(QPoint onButton, Qt::MouseButton b = Qt::LeftButton) {
        Move(onButton);
        QTest::mousePress(Window.windowHandle(), b, {}, At(onButton));
    }
    void Release(QPoint onButton, Qt::MouseButton b = Qt::LeftButton) {
        Move(onButton);
        QTest::mouseRelease(Window.windowHandle(), b, {}, At(onButton));
    }
    QRgb Shown(QPoint onButton) { return Window.grab().toImage().pixel(At(onButton)) & 0xFFFFFF; }
};

using TState = Toolkit::TPictureButton::TState;

const QPoint Centre(20, 20), Corner(2, 2), RoundEdge(20, 1), Outside(-10, 20), FarOutside(100, 60);

// A 20 x 20 face of one colour and a glyph block on key colour, both keyed by their
// bottom-left pixel.
const QRgb FaceColour = qRgb(154, 110, 30) & 0xFFFFFF;
const QRgb GlyphColour = qRgb(200, 30, 30) & 0xFFFFFF;
const QRgb KeyColour = qRgb(1, 2, 3) & 0xFFFFFF;
QImage SmallFace() {
    QImage face(20, 20, QImage::Format_RGB32);
    face.fill(FaceColour);
    face.setPixel(0, 19, KeyColour);
    return face;
}
QImage SmallGlyph() {
    QImage glyph(20, 20, QImage::Format_RGB32);
    glyph.fill(KeyColour);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            glyph.setPixel(x, y, GlyphColour);
    return glyph;
}

// A small button at (10, 10) on the ground, counting what it tells.
struct TSmallOnGround {
    TGround Window;
    Toolkit::TSmallButton* Button = new Toolkit::TSmallButton(&Window);
    int Clicks = 0, Moved = 0, Left = 0;
    bool Exposed = false;

    TSmallOnGround() {
        Window.resize(60, 40);
        Button->move(10, 10);
        Button->SetFace(SmallFace());
        Button->SetGlyph(SmallGlyph());
        QObject::connect(Button, &Toolkit::TSmallButton::Clicked, [this] { ++Clicks; });
        QObject::connect(Button, &Toolkit::TSmallButton::PointerMoved, [this] { ++Moved; });
        QObject::connect(Button, &Toolkit::TSmallButton::PointerLeft, [this] { ++Left; });
        Window.show();
        Exposed = QTest::qWaitForWindowExposed(&Window);
    }
    QWindow* Handle() const { return Window.windowHandle(); }
    QRgb Shown(QPoint at) {
        return Window.grab().toImage().pixel(Button->mapTo(&Window, at)) & 0xFFFFFF;
    }
};

} // namespace

Q_DECLARE_METATYPE(Toolkit::TPictureButton::TState)

class ButtonsTest : public QObject {
    Q_OBJECT

private slots:
    // Only the round part is the button: its face pixel is not the inert colour.
    void OnlyTheRoundPartCounts_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("on");
        QTest::newRow("centre") << Centre << true;
        QTest::newRow("top of the disc") << RoundEdge << true;
        QTest::newRow("magenta corner") << Corner << false;
        QTest::newRow("last corner pixel") << QPoint(39, 39) << false;
        QTest::newRow("left of the square") << Outside << false;
        QTest::newRow("below the square") << QPoint(20, 40) << false;
    }
    void OnlyTheRoundPartCounts() {
        QFETCH(QPoint, at);
        QFETCH(bool, on);
        TButtonOnGround fix;
        QCOMPARE(fix.Button->OnButton(at), on);
    }

    // Rest face; pointer-over face on the round part only; the key colour shows the
    // window beneath.
    void FacesFollowThePointer() {
        TButtonOnGround fix;
        QVERIFY(fix.Exposed);
        QCOMPARE(fix.Shown(Centre), Light);
        QCOMPARE(fix.Shown(Corner), Ground);
        const struct {
            QPoint At;
            TState State;
            QRgb Centre;
        } path[] = {
            {Outside, TState::Rest, Light},    {Centre, TState::Over, Deep},
            {Corner, TState::Rest, Light},     {RoundEdge, TState::Over, Deep},
            {FarOutside, TState::Rest, Light}, {Centre, TState::Over, Deep},
        };
        for (const auto& step : path) {
            fix.Move(step.At);
            QCOMPARE(fix.Button->State(), step.State);
            QCOMPARE(fix.Shown(Centre), step.Centre);
            QCOMPARE(fix.Shown(Corner), Ground);
        }
        QCOMPARE(fix.Clicks, 0);
        QCOMPARE(fix.Window.Presses, 0);
    }

    // The pointer check brings the rest face back with no pointer event at all, and
    // leaves the pointer-over face while the pointer stays on the round part.
    void PointerCheckBringsBackTheRest() {
        TButtonOnGround fix;
        QVERIFY(fix.Exposed);
        fix.Move(Centre);
        QCOMPARE(fix.Button->State(), TState::Over);
        fix.Pointer = fix.Button->mapToGlobal(RoundEdge);
        QTest::qWait(250);
        QCOMPARE(fix.Button->State(), TState::Over);
        fix.Pointer = fix.Button->mapToGlobal(Corner);
        QTRY_COMPARE_WITH_TIMEOUT(fix.Button->State(), TState::Rest, 1000);
        QCOMPARE(fix.Shown(Centre), Light);
    }

    // A press on the round part holds the button; releasing anywhere in the square
    // clicks, outside does not. A press elsewhere does nothing, and reaches nothing below.
    void PressAndRelease_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<TState>("after");
        QTest::addColumn<TState>("settled"); // once the pointer check has run
        QTest::newRow("in place") << Centre << Centre << 1 << TState::Over << TState::Over;
        QTest::newRow("released on a corner")
            << Centre << Corner << 1 << TState::Over << TState::Rest;
        QTest::newRow("released on the last pixel")
            << Centre << QPoint(39, 39) << 1 << TState::Over << TState::Rest;
        QTest::newRow("released outside") << Centre << Outside << 0 << TState::Rest << TState::Rest;
        QTest::newRow("released far off")
            << Centre << FarOutside << 0 << TState::Rest << TState::Rest;
        QTest::newRow("pressed on a corner")
            << Corner << Centre << 0 << TState::Over << TState::Over;
        QTest::newRow("pressed on a corner, released there")
            << Corner << Corner << 0 << TState::Rest << TState::Rest;
    }
    void PressAndRelease() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        QFETCH(TState, after);
        QFETCH(TState, settled);
        TButtonOnGround fix;
        QVERIFY(fix.Exposed);
        fix.Press(press);
        const bool held = fix.Button->OnButton(press);
        QCOMPARE(fix.Button->State(), held ? TState::Down : TState::Rest);
        // Held down it shows the rest face.
        QCOMPARE(fix.Shown(Centre), Light);
        fix.Release(release);
        QCOMPARE(fix.Clicks, clicks);
        QCOMPARE(fix.Button->State(), after);
        QTRY_COMPARE_WITH_TIMEOUT(fix.Button->State(), settled, 1000);
        QCOMPARE(fix.Window.Presses, 0);
    }

    // Only the left button presses it.
    void OtherButtonsDoNothing() {
        TButtonOnGround fix;
        QVERIFY(fix.Exposed);
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
            fix.Press(Centre, b);
            QCOMPARE(fix.Button->State(), TState::Over);
            fix.Release(Centre, b);
        }
        QCOMPARE(fix.Clicks, 0);
    }

    // The small button: the whole square reacts, the glyph shifts one pixel right and
    // down while held (the face shows at its rim), and a release inside clicks.
    void SmallButtonPress_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        QTest::newRow("centre") << QPoint(10, 10) << QPoint(10, 10) << 1;
        QTest::newRow("corner") << QPoint(0, 0) << QPoint(19, 19) << 1;
        QTest::newRow("released outside") << QPoint(10, 10) << QPoint(25, 10) << 0;
    }
    void SmallButtonPress() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, clicks);
        TSmallOnGround fix;
        QVERIFY(fix.Exposed);
        QCOMPARE(fix.Shown({5, 5}), GlyphColour);
        QCOMPARE(fix.Shown({15, 15}), FaceColour);
        QCOMPARE(fix.Shown({0, 19}), Ground);

        QTest::mousePress(fix.Handle(), Qt::LeftButton, {}, fix.Button->mapTo(&fix.Window, press));
        QVERIFY(fix.Button->Held());
        QCOMPARE(fix.Shown({5, 5}), FaceColour);
        QCOMPARE(fix.Shown({6, 6}), GlyphColour);
        QCOMPARE(fix.Shown({15, 15}), GlyphColour);
        QCOMPARE(fix.Shown({16, 16}), FaceColour);
        QTest::mouseMove(fix.Handle(), fix.Button->mapTo(&fix.Window, release));
        QTest::mouseRelease(fix.Handle(), Qt::LeftButton, {},
                            fix.Button->mapTo(&fix.Window, release));
        QVERIFY(!fix.Button->Held());
        QCOMPARE(fix.Shown({5, 5}), GlyphColour);
        QCOMPARE(fix.Clicks, clicks);
        QCOMPARE(fix.Window.Presses, 0);
    }

    // Every movement over the square is told; leaving it is told once.
    void SmallButtonPointer() {
        TSmallOnGround fix;
        QVERIFY(fix.Exposed);
        QWindow* w = fix.Handle();
        QTest::mouseMove(w, {5, 5});
        QCOMPARE(fix.Moved, 0);
        for (QPoint at : {QPoint(10, 10), QPoint(12, 11), QPoint(29, 29)})
            QTest::mouseMove(w, at);
        QCOMPARE(fix.Moved, 3);
        QCOMPARE(fix.Left, 0);
        QTest::mouseMove(w, {45, 20});
        QCOMPARE(fix.Left, 1);
        // Dragged off while held, it is told at once.
        QTest::mouseMove(w, {15, 15});
        QTest::mousePress(w, Qt::LeftButton, {}, {15, 15});
        QTest::mouseMove(w, {50, 35});
        QCOMPARE(fix.Left, 2);
        QTest::mouseRelease(w, Qt::LeftButton, {}, {50, 35});
        QCOMPARE(fix.Left, 2);
    }
};

QTEST_MAIN(ButtonsTest)
#include "tst_buttons.moc"
