// The real game on a desktop as a child finds it: run once on a bare X server
// and once under a window manager (TUMBALO_WM). Dragging, the close command,
// and a dialog over the main window.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <csignal>

namespace {

const QString Server = QStringLiteral(TUMBALO_BINARY_DIR "/tools/shots/tumbalo-shots");

// The dialog's skin is on the screen at its place, over whatever lies beneath.
int SkinPixelsShown(const QRect& at, const QString& skinFile) {
    const QImage skin = Art(QStringLiteral("skins/") + skinFile);
    const QImage screen = GrabScreen();
    int shown = 0;
    for (int y = 40; y < 170; y += 5)
        for (int x = 20; x < 280; x += 5)
            shown += (screen.pixel(at.topLeft() + QPoint(x, y)) & 0xFFFFFF) ==
                     (skin.pixel(x, y) & 0xFFFFFF);
    return shown;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TGameProcess> Game;

private slots:
    void initTestCase() {
        qInfo("window manager: %s",
              WindowManagerName().isEmpty() ? "none" : qPrintable(WindowManagerName()));
        QCOMPARE(WindowManaged(), !WindowManagerName().isEmpty());
    }
    void init() {
        Game = std::make_unique<TGameProcess>();
        QVERIFY(Game->Start(WholeLeakStacks()));
    }
    void cleanup() { Game.reset(); }

    // Centred on the desktop from the start, and the very first drag moves the window
    // by the drag and nothing more (a window placed once shown jumped by its own
    // place under a window manager, in some runs only: hence a fresh game per row).
    // A press that the game answers only once the pointer has gone half the way (a
    // busy machine) still moves the window by the whole drag.
    void DragMovesByTheDrag_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<bool>("late");
        QTest::newRow("between the panels") << QPoint(645, 300) << false;
        QTest::newRow("left rim") << QPoint(4, 300) << false;
        QTest::newRow("score column") << QPoint(700, 100) << false;
        QTest::newRow("press answered late") << QPoint(645, 300) << true;
    }
    void DragMovesByTheDrag() {
        QFETCH(QPoint, from);
        QFETCH(bool, late);
        const QRect start = Game->Geometry();
        QCOMPARE(start, QRect((1280 - 760) / 2, (1024 - 564) / 2, 760, 564));
        DragWindow(Game->Window(), start.topLeft() + from, QPoint(100, 80),
                   late ? Game->Process().processId() : 0);
        QTRY_COMPARE_WITH_TIMEOUT(Game->Geometry().topLeft(), start.topLeft() + QPoint(100, 80),
                                  5000);
        DragWindow(Game->Window(), start.topLeft() + QPoint(100, 80) + QPoint(4, 300),
                   QPoint(-100, -80));
        QTRY_COMPARE_WITH_TIMEOUT(Game->Geometry().topLeft(), start.topLeft(), 5000);
        Settle(300);
        QCOMPARE(Game->Geometry(), start);
    }

    // The system's close command ends the program with status 0. The time is reported, not
    // bounded: it includes starting xdotool or wmctrl, which a busy machine makes slow.
    void CloseCommandEndsTheProgram_data() {
        QTest::addColumn<bool>("request");
        QTest::newRow("Alt+F4") << false;
        if (WindowManaged())
            QTest::newRow("close request") << true;
    }
    void CloseCommandEndsTheProgram() {
        QFETCH(bool, request);
        if (!request)
            Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), Game->Window()});
        QElapsedTimer clock;
        clock.start();
        if (request)
            CloseWindow(Game->Window());
        else
            Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        const int status = Game->WaitForExit(10000);
        qInfo("ended after %lld ms", clock.elapsed());
        QCOMPARE(status, 0);
    }

    // A child holding the mouse on the text of the About box, a word of it selected, does
    // not keep the program from ending: the close request and a signal end it with status 0
    // (dragging the text away once ran a loop of its own that nothing could end).
    void EndsWhileTheAboutTextIsHeld_data() {
        QTest::addColumn<bool>("request");
        if (WindowManaged())
            QTest::newRow("close request") << true;
        QTest::newRow("SIGTERM") << false;
    }
    void EndsWhileTheAboutTextIsHeld() {
        QFETCH(bool, request);
        Game->ClickAt(655 + 20, 460 + 15);
        QStringList about;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(about = FindWindows(Game->Process().processId(), QStringLiteral("^About...$")))
                 .isEmpty(),
            5000);
        Settle(300);
        const QPoint word = WindowGeometry(about.first()).topLeft() + QPoint(15 + 25, 80 + 10);
        const auto moveTo = [](const QPoint& at) {
            Xdotool(
                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        };
        moveTo(word);
        Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        Settle(300);
        Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        const auto release = qScopeGuard([] {
            Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        });
        for (int step = 1; step <= 4; ++step) {
            moveTo(word + QPoint(15, 10) * step);
            Settle(30);
        }
        Settle(300);
        if (request)
            CloseWindow(Game->Window());
        else
            QCOMPARE(::kill(pid_t(Game->Process().processId()), SIGTERM), 0);
        QCOMPARE(Game->WaitForExit(10000), 0);
    }

    // The unicorn dialog, reached by playing, opens centred over the main window, on
    // top of it, and takes the input: the board ignores clicks and drags meanwhile,
    // Enter answers the dialog, and the dialog follows a drag exactly.
    void UnicornDialogOverTheBoard() {
        const TScreenReader reader(*Game);
        TMemoryPlayer player(*Game, reader);
        for (;;) {
            const auto turn = player.PlayTurn(false);
            QVERIFY2(turn, "both cards of the turn show their faces");
            if (turn->Unicorns())
                break;
            QVERIFY2(player.WaitForOutcome(*turn), "the turn ends on the screen");
        }
        QStringList dialogs;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(dialogs = FindWindows(Game->Process().processId(), QStringLiteral("^Form5$")))
                 .isEmpty(),
            5000);
        Settle(300);
        const QString dialog = dialogs.first();
        const QRect main = Game->Geometry();
        const QRect placed = WindowGeometry(dialog);
        QCOMPARE(placed, QRect(main.topLeft() + QPoint(230, 192), QSize(300, 180)));
        QVERIFY2(SkinPixelsShown(placed, QStringLiteral("info.bmp")) > 1000,
                 "the dialog lies above the board");

        // A face-down card beside the dialog; none is left when the unicorns came last.
        int faceDown = 0;
        for (int n = 1; n <= 48 && !faceDown; ++n)
            if (reader.CardAt(n) == Back && !placed.contains(main.topLeft() + CardCentre(n)))
                faceDown = n;
        if (faceDown)
            Game->ClickAt(CardCentre(faceDown).x(), CardCentre(faceDown).y());
        else
            qInfo("no face-down card beside the dialog");
        Drag(main.topLeft() + QPoint(645, 300), QPoint(60, 40));
        Settle(300);
        if (faceDown)
            QCOMPARE(reader.CardAt(faceDown), Back);
        QCOMPARE(Game->Geometry(), main);

        DragWindow(dialog, placed.topLeft() + QPoint(20, 150), QPoint(100, 80));
        QTRY_COMPARE_WITH_TIMEOUT(WindowGeometry(dialog).topLeft(),
                                  placed.topLeft() + QPoint(100, 80), 5000);
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(
            FindWindows(Game->Process().processId(), QStringLiteral("^Form5$")).isEmpty(), 5000);
        // The board takes clicks again.
        if (faceDown) {
            Game->ClickAt(CardCentre(faceDown).x(), CardCentre(faceDown).y());
            QVERIFY(reader.WaitFor(faceDown, [](int shown) { return shown >= 0; }));
        }
    }

    // The close request on the main window while a dialog is open ends the dialog
    // with Cancel and then the program with status 0.
    void CloseRequestWhileADialogIsOpen() {
        if (!WindowManaged())
            QSKIP("only a window manager sends a close request to a window that is not active");
        Game.reset();
        TGameProcess server;
        QVERIFY(server.Start({}, Server, {QStringLiteral("--serve")}));
        server.Process().write("Form9\n");
        QTRY_VERIFY_WITH_TIMEOUT(
            !FindWindows(server.Process().processId(), QStringLiteral("^Form9$")).isEmpty(), 5000);
        Settle(300);
        QElapsedTimer clock;
        clock.start();
        CloseWindow(server.Window());
        const int status = server.WaitForExit(10000);
        qInfo("ended after %lld ms", clock.elapsed());
        const QStringList answer = QString::fromUtf8(server.Process().readAllStandardOutput())
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(answer.size() == 4, qPrintable(answer.join(QLatin1Char(' '))));
        QCOMPARE(answer[0], QStringLiteral("Form9"));
        QCOMPARE(answer[1], QStringLiteral("2"));
        QCOMPARE(status, 0);
    }
};

TUMBALO_X11_MAIN(DesktopTest)
#include "tst_desktop.moc"
