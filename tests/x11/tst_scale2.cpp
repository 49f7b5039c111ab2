// The real game on a screen scaled by 2: a window of twice the pixels, every
// picture drawn from its copy at twice the density, an outline in single device
// pixels, and the game still laid out and hit in its own (logical) pixels.
#include "X11Fixture.h"
#include "toolkit/KeyColour.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <xcb/shape.h>

namespace {

constexpr int Ratio = 2;

QImage Sharp(const QString& file) {
    const QImage image(QStringLiteral(TUMBALO_ART_DIR "/") + file);
    return image.convertToFormat(QImage::Format_RGB32);
}

QString Numbered(const char* list, int i, int width) {
    return QStringLiteral("%1/%2@2x.bmp")
        .arg(QLatin1String(list))
        .arg(i, width, 10, QLatin1Char('0'));
}

// How many pixels of the picture differ from the screen at `at`; the picture's
// key-coloured pixels are left out when it is drawn transparently.
int Differences(const QImage& screen, QPoint at, const QImage& picture, bool transparent) {
    const QRgb key = Toolkit::KeyColour(picture);
    int differ = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
            if (transparent && p == key)
                continue;
            if (!screen.rect().contains(at + QPoint(x, y)) ||
                (screen.pixel(at + QPoint(x, y)) & 0xFFFFFF) != p)
                ++differ;
        }
    return differ;
}

// A window of the test itself (not scaled), lying under the game and a little beyond it.
class TBeneath : public QWidget {
public:
    TBeneath() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}
    QList<QPoint> Presses; // global positions

protected:
    void mousePressEvent(QMouseEvent* event) override {
        Presses.append(event->globalPosition().toPoint());
    }
};

// The X server's bounding shape of a window, in its device pixels.
QRegion BoundingShape(const QString& window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    const auto cookie =
        xcb_shape_get_rectangles(c, xcb_window_t(window.toULong()), XCB_SHAPE_SK_BOUNDING);
    xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(c, cookie, nullptr);
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    free(reply);
    return region;
}

QRegion StoredShape(const QString& file) {
    QFile f(QStringLiteral(TUMBALO_ART_DIR "/shapes/") + file);
    return f.open(QIODevice::ReadOnly) ? Toolkit::RegionOf(Toolkit::LoadShape(f.readAll()))
                                       : QRegion();
}

} // namespace

class Scale2Test : public QObject {
    Q_OBJECT
    TGameProcess Game;
    TBeneath Beneath;

    QPoint Origin() const { return Game.Geometry().topLeft(); }
    void PointerAway() const { Xdotool({"mousemove", "0", "0"}); }

private slots:
    void initTestCase() {
        QVERIFY(Game.Start({QStringLiteral("QT_SCALE_FACTOR=2")}));
        PointerAway();
        Settle(300);
    }
    void cleanupTestCase() { Game.Stop(); }

    void WindowHasTwiceThePixels() { QCOMPARE(Game.Geometry().size(), QSize(1520, 1128)); }

    // Bonus digits, the New game and exit buttons, the face-down cards and the skin, each
    // exactly its copy at twice the density, device pixel for device pixel.
    void PicturesAreTheSharpCopies() {
        const QImage screen = GrabScreen();
        const QPoint origin = Origin();
        for (int left : {668, 693, 718}) {
            int best = 1 << 30;
            for (int d = 0; d < 10; ++d)
                best = std::min(best, Differences(screen, origin + QPoint(left, 145) * Ratio,
                                                  Sharp(Numbered("szamjegyek", d, 1)), false));
            QCOMPARE(best, 0);
        }
        QCOMPARE(Differences(screen, origin + QPoint(655, 287) * Ratio,
                             Sharp(Numbered("gombok", 11, 2)), true),
                 0);
        // The exit button at rest: its glyph is its face.
        QCOMPARE(Differences(screen, origin + QPoint(721, 16) * Ratio,
                             Sharp(Numbered("gombok", 0, 2)), true),
                 0);
        const QImage back = Sharp(QStringLiteral("hatlapok/2@2x.bmp"));
        for (int n : {1, 8, 41, 48})
            QCOMPARE(Differences(screen, origin + CardPlace(n) * Ratio, back, true), 0);
        // The skin too, here the lettered title of the score column.
        const QRect title(QPoint(655, 38) * Ratio, QSize(90, 48) * Ratio);
        QCOMPARE(Differences(screen, origin + title.topLeft(),
                             Sharp(QStringLiteral("skins/main@2x.bmp")).copy(title), false),
                 0);
    }

    // A click at twice a card's logical centre turns that card, and only it, to a
    // face that is exactly one of the sharp faces.
    void ClickTurnsTheCardWithItsSharpFace() {
        const int n = 11;
        Game.ClickAt((CardPlace(n).x() + 37) * Ratio, (CardPlace(n).y() + 43) * Ratio);
        PointerAway();
        QList<QImage> faces;
        for (int i = 0; i < 25; ++i)
            faces.append(Sharp(Numbered("kepek", i, 2)));
        int shown = -1;
        QDeadlineTimer deadline(5000);
        while (shown < 0 && !deadline.hasExpired()) {
            Settle(100);
            const QImage screen = GrabScreen();
            for (int i = 0; i < faces.size() && shown < 0; ++i)
                if (Differences(screen, Origin() + CardPlace(n) * Ratio, faces[i], true) == 0)
                    shown = i;
        }
        QVERIFY2(shown >= 0, "the card shows a face exactly");
        const QImage screen = GrabScreen();
        const QImage back = Sharp(QStringLiteral("hatlapok/2@2x.bmp"));
        for (int other : {n - 1, n + 1, n - 8, n + 8})
            QCOMPARE(Differences(screen, Origin() + CardPlace(other) * Ratio, back, true), 0);
    }

    // The outline the X server holds is the stored outline of the sharp skin: it
    // steps by single device pixels, not by the logical outline's double steps.
    void OutlineInDevicePixels() {
        const QRegion shape = BoundingShape(Game.Window());
        const QRegion sharp = StoredShape(QStringLiteral("main@2x.shape"));
        QVERIFY(!sharp.isEmpty());
        QCOMPARE(shape, sharp);
        QRegion doubled;
        for (const QRect& r : StoredShape(QStringLiteral("main.shape")))
            doubled += QRect(r.topLeft() * Ratio, r.size() * Ratio);
        QCOMPARE(doubled.boundingRect(), shape.boundingRect());
        QVERIFY2(shape != doubled, "finer than the logical outline doubled");
    }

    // A dialog too: twice its pixels, cut to its sharp skin's outline.
    void DialogOutlineInDevicePixels() {
        TGameProcess server;
        QVERIFY(server.Start({QStringLiteral("QT_SCALE_FACTOR=2")},
                             QStringLiteral(TUMBALO_BINARY_DIR "/tools/shots/tumbalo-shots"),
                             {QStringLiteral("--serve")}));
        server.Process().write("Form9\n");
        const QString pid = QString::number(server.Process().processId());
        QString dialog;
        for (int i = 0; i < 100 && dialog.isEmpty(); ++i) {
            Settle(50);
            const QStringList ids =
                Xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "^Form9$"})
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& id : ids)
                if (id != server.Window())
                    dialog = id;
        }
        QVERIFY2(!dialog.isEmpty(), "the dialog is on the screen");
        Settle(300);
        const QString size = Xdotool({"getwindowgeometry", "--shell", dialog});
        QVERIFY2(size.contains(QLatin1String("WIDTH=600")) &&
                     size.contains(QLatin1String("HEIGHT=360")),
                 qPrintable(size));
        QCOMPARE(BoundingShape(dialog), StoredShape(QStringLiteral("small@2x.shape")));
    }

    // The click-through probes of the logical outline hold at twice their coordinates.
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
        TBeneath& beneath = Beneath;
        const QPoint origin = Origin();
        if (!beneath.isVisible()) {
            beneath.setGeometry(Game.Geometry().adjusted(-20, -20, 20, 20));
            beneath.show();
            QVERIFY(QTest::qWaitForWindowExposed(&beneath));
            Xdotool({"windowraise", Game.Window()});
            Settle(200);
        }
        beneath.Presses.clear();
        Game.ClickAt(at.x() * Ratio, at.y() * Ratio);
        // A click outside the game always reaches the window beneath; once it
        // has, any press from the first click has arrived before it.
        Game.ClickAt(-10, 300);
        QTRY_VERIFY_WITH_TIMEOUT(!beneath.Presses.isEmpty() &&
                                     beneath.Presses.last() == origin + QPoint(-10, 300),
                                 5000);
        const QList<QPoint> expected =
            through ? QList<QPoint>{origin + at * Ratio, origin + QPoint(-10, 300)}
                    : QList<QPoint>{origin + QPoint(-10, 300)};
        QCOMPARE(beneath.Presses, expected);
    }
};

// A screen large enough for the doubled window.
int main(int argc, char** argv) {
    TXServer server;
    if (!server.Start(2000, 1500)) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Scale2Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale2.moc"
