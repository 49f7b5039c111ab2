// The window's own buttons and the command column on a real X server, once without
// and once with a window manager: the exit button ends the program, minimising leaves
// the countdown running, a hint comes up over the screen.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether the window is on the screen (mapped and not minimised).
bool Visible(const QString& window) {
    const QStringList shown = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), QStringLiteral("^Tumbalo$")})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return shown.contains(window);
}

// The picture's non-key pixels are on the screen at that place.
bool ShowsPicture(const QImage& screen, QPoint at, const QImage& picture) {
    const QRgb key = picture.pixel(0, picture.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
            if (p != key && (screen.pixel(at + QPoint(x, y)) & 0xFFFFFF) != p)
                return false;
        }
    return true;
}

// Waits until the game has painted its board (a busy machine may take a while).
bool BoardPainted(const TGameProcess& game) {
    const TScreenReader reader(game);
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (reader.Score() == QLatin1String("000"))
            return true;
        Settle(50);
    }
    return false;
}

// Rows for a test run once without and once with a window manager.
void WithAndWithoutManager() {
    QTest::addColumn<bool>("manager");
    QTest::newRow("bare X server") << false;
    QTest::newRow("openbox") << true;
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void ExitButton_data() { WithAndWithoutManager(); }
    // The pointer over the exit button turns its glyph red; a click ends the program with
    // status 0. How soon is for the benchmarks: a loaded machine under the sanitizers takes
    // seconds over an exit that a user sees as instant.
    void ExitButton() {
        QFETCH(bool, manager);
        TWindowManager wm;
        if (manager)
            QVERIFY(wm.Start());
        TGameProcess game;
        QVERIFY(game.Start(WholeLeakStacks()));
        QVERIFY(BoardPainted(game));
        const QRect g = game.Geometry();
        const QImage rest = Art(QStringLiteral("gombok/00.bmp"));
        const QImage over = Art(QStringLiteral("gombok/01.bmp"));
        QVERIFY(ShowsPicture(GrabScreen(), g.topLeft() + QPoint(721, 16), rest));
        Xdotool({QStringLiteral("mousemove"), QString::number(g.left() + 731),
                 QString::number(g.top() + 26)});
        QTRY_VERIFY_WITH_TIMEOUT(ShowsPicture(GrabScreen(), g.topLeft() + QPoint(721, 16), over),
                                 3000);
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QElapsedTimer sinceClick;
        sinceClick.start();
        QVERIFY(game.Process().waitForFinished(10000));
        qInfo("ended after %lld ms", sinceClick.elapsed());
        QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.Process().exitCode(), 0);
    }

    // Minimised by its button and restored from the window manager, the window shows
    // the countdown gone on meanwhile.
    void MinimiseAndRestore() {
        TWindowManager wm;
        QVERIFY(wm.Start());
        TGameProcess game;
        QVERIFY(game.Start(WholeLeakStacks()));
        const TScreenReader reader(game);
        QTRY_COMPARE_WITH_TIMEOUT(reader.Bonus(), QStringLiteral("299"), 3000);
        game.ClickAt(709, 26);
        QTRY_VERIFY_WITH_TIMEOUT(!Visible(game.Window()), 3000);
        Settle(2500);
        QVERIFY(game.Running());
        Xdotool({QStringLiteral("windowactivate"), game.Window()});
        QTRY_VERIFY_WITH_TIMEOUT(Visible(game.Window()), 3000);
        Settle(300);
        const int bonus = reader.Bonus().toInt();
        QVERIFY2(bonus <= 297 && bonus >= 290, qPrintable(reader.Bonus()));
        QTRY_COMPARE_WITH_TIMEOUT(reader.Bonus().toInt(), bonus - 1, 3000);
        QCOMPARE(game.Geometry().size(), QSize(760, 564));
    }

    void CornerPressMovesNothing_data() { WithAndWithoutManager(); }
    // A drag from the magenta corner of a command button neither presses the button nor
    // moves the window.
    void CornerPressMovesNothing() {
        QFETCH(bool, manager);
        TWindowManager wm;
        if (manager)
            QVERIFY(wm.Start());
        TGameProcess game;
        QVERIFY(game.Start(WholeLeakStacks()));
        QVERIFY(BoardPainted(game));
        const QRect before = game.Geometry();
        const QPoint corner = before.topLeft() + QPoint(655 + 1, 417 + 1); // Pause
        Xdotool({QStringLiteral("mousemove"), QString::number(corner.x()),
                 QString::number(corner.y())});
        Settle(50);
        Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step) {
            Settle(30);
            Xdotool({QStringLiteral("mousemove"), QString::number(corner.x() + 25 * step),
                     QString::number(corner.y() + 20 * step)});
        }
        Settle(50);
        Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        Settle(300);
        QCOMPARE(game.Geometry(), before);
        // No pause dialog came up: the countdown goes on.
        const TScreenReader reader(game);
        const QString bonus = reader.Bonus();
        QTRY_VERIFY_WITH_TIMEOUT(reader.Bonus() != bonus, 3000);
        game.ClickAt(731, 26);
        QVERIFY(game.Process().waitForFinished(3000));
        QCOMPARE(game.Process().exitCode(), 0);
    }

    void HintOverTheScreen_data() { WithAndWithoutManager(); }
    // Resting on New game brings its hint up above and right of the pointer: a black
    // outline over the skin, the skin itself at the outline's corners.
    void HintOverTheScreen() {
        QFETCH(bool, manager);
        TWindowManager wm;
        if (manager)
            QVERIFY(wm.Start());
        TGameProcess game;
        QVERIFY(game.Start(WholeLeakStacks()));
        QVERIFY(BoardPainted(game));
        const QRect g = game.Geometry();
        const QImage over = Art(QStringLiteral("gombok/10.bmp"));
        // On the round part at its right edge, so the hint's corner lies over the skin.
        int right = 39;
        while ((over.pixel(right, 20) & 0xFFFFFF) == 0xFF00FF)
            --right;
        const QPoint pointer = g.topLeft() + QPoint(655 + right, 307);
        const QImage before = GrabScreen();
        Xdotool({QStringLiteral("mousemove"), QString::number(pointer.x()),
                 QString::number(pointer.y())});
        QTRY_VERIFY_WITH_TIMEOUT(ShowsPicture(GrabScreen(), g.topLeft() + QPoint(655, 287), over),
                                 3000);
        // Its bottom edge one pixel above the pointer, its left edge one right of it.
        const QPoint bottomLeft = pointer + QPoint(1, -1);
        const auto outline = [&] {
            const QImage screen = GrabScreen();
            // The body's left edge, 4 + 8 rows above the bottom (past the rounded corner).
            return (screen.pixel(bottomLeft + QPoint(0, -12)) & 0xFFFFFF) == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(outline(), 3000);
        const QImage shown = GrabScreen();
        // The corner outside the outline shows the skin as it was.
        QCOMPARE(shown.pixel(bottomLeft) & 0xFFFFFF, before.pixel(bottomLeft) & 0xFFFFFF);
        // Gone again once the pointer leaves.
        Xdotool({QStringLiteral("mousemove"), QString::number(g.left() + 600),
                 QString::number(g.top() + 300)});
        QTRY_VERIFY_WITH_TIMEOUT(!outline(), 3000);
        game.ClickAt(731, 26);
        QVERIFY(game.Process().waitForFinished(3000));
        QCOMPARE(game.Process().exitCode(), 0);
    }

    // Visit homepage on a desktop where no web browser can be found: a message names the
    // address, and once it is answered the pause dialog follows, as with a browser.
    void HomepageWithoutABrowser() {
        const QTemporaryDir nothing; // a PATH with no program on it
        QVERIFY(nothing.isValid());
        TGameProcess game;
        QVERIFY(
            game.Start(WholeLeakStacks() + QStringList{QStringLiteral("PATH=") + nothing.path(),
                                                       QStringLiteral("BROWSER=") + nothing.path() +
                                                           QStringLiteral("/none"),
                                                       QStringLiteral("XDG_CURRENT_DESKTOP=")}));
        QVERIFY(BoardPainted(game));
        const qint64 pid = game.Process().processId();
        const auto dialogOfSize = [pid](const QString& title) {
            for (const QString& window : FindWindows(pid, title))
                if (WindowGeometry(window).size() == QSize(300, 180))
                    return window;
            return QString();
        };
        game.ClickAt(675, 524);
        QString message;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(message = dialogOfSize(QStringLiteral("^No web browser$"))).isEmpty(), 5000);
        QVERIFY(dialogOfSize(QStringLiteral("^Tumbalo$")).isEmpty());
        const QRect at = WindowGeometry(message);
        Settle(300);
        Xdotool({QStringLiteral("mousemove"), QString::number(at.left() + 150),
                 QString::number(at.top() + 140)});
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QString pause;
        QTRY_VERIFY_WITH_TIMEOUT(!(pause = dialogOfSize(QStringLiteral("^Tumbalo$"))).isEmpty(),
                                 5000);
        QVERIFY(dialogOfSize(QStringLiteral("^No web browser$")).isEmpty());
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(dialogOfSize(QStringLiteral("^Tumbalo$")).isEmpty(), 5000);
        game.ClickAt(731, 26);
        QVERIFY(game.Process().waitForFinished(3000));
        QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.Process().exitCode(), 0);
    }
};

TUMBALO_X11_MAIN(ControlsTest)
#include "tst_controls.moc"
