// The real game on screens smaller than its window, or whose free area shrinks while it
// runs: its exit button and its commands stay on the screen.
#include "X11Fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// In the window: the exit button, and the commands from New game to Pause. On a screen
// only 480 high the last two commands cannot be shown together with the exit button.
const QRect ExitButton(721, 16, 20, 20);
const QRect Commands(655, 287, 60, 170);

QString Unreachable(const QRect& window, const QRect& screen) {
    QStringList out;
    if (!screen.contains(ExitButton.translated(window.topLeft())))
        out << QStringLiteral("exit button");
    if (!screen.contains(Commands.translated(window.topLeft())))
        out << QStringLiteral("commands");
    return out.isEmpty()
               ? QString()
               : out.join(QStringLiteral(", ")) + QStringLiteral(" off the screen: window at %1,%2")
                                                      .arg(window.left())
                                                      .arg(window.top());
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    // At start, on whatever screen this run has (TUMBALO_X11_SCREEN).
    void ReachableAtStart() {
        TGameProcess game;
        QVERIFY(game.Start());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTRY_COMPARE_WITH_TIMEOUT(Unreachable(game.Geometry(), screen), QString(), 5000);
        if (screen.width() >= 760 && screen.height() >= 564)
            QVERIFY(screen.contains(game.Geometry()));
        game.Stop();
    }

    // A panel that leaves only 640 x 480 free, put up while the game runs: the window moves
    // into the free area. The free area is the window manager's to tell.
    void ReachableAfterTheFreeAreaShrinks() {
        if (!WindowManaged())
            QSKIP("without a window manager the free area never changes");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        if (screen.width() < 1280 || screen.height() < 1024)
            QSKIP("needs the large screen");
        TGameProcess game;
        QVERIFY(game.Start());
        // Move it to the bottom right, where the panels will come.
        Xdotool({"windowmove", game.Window(), "500", "440"});
        QTRY_COMPARE_WITH_TIMEOUT(game.Geometry().topLeft(), QPoint(500, 440), 5000);

        QWidget panel(nullptr, Qt::Window | Qt::FramelessWindowHint);
        panel.setGeometry(640, 0, screen.width() - 640, screen.height());
        panel.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QString id = QString::number(panel.winId());
        // left, right, top, bottom: all but 640 x 480 at the top left.
        QProcess::execute(
            QStringLiteral("xprop"),
            {"-id", id, "-f", "_NET_WM_STRUT", "32c", "-set", "_NET_WM_STRUT",
             QStringLiteral("0, %1, 0, %2").arg(screen.width() - 640).arg(screen.height() - 480)});
        // Openbox grants a panel at most half the screen's height.
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry().width(),
                                  640, 5000);
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(free.height() < 564, qPrintable(QString::number(free.height())));
        QTRY_COMPARE_WITH_TIMEOUT(Unreachable(game.Geometry(), free), QString(), 5000);
        game.Stop();
    }
};

TUMBALO_X11_MAIN(ScreensTest)
#include "tst_screens.moc"
