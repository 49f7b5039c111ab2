// The grown-ups' settings in the real window: the cog, the 12-card board chosen with
// the mouse, that board dealt at once and kept for the next start.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

namespace {

QString WaitForWindow(TGameProcess& game, const QString& name) {
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        for (const QString& id : FindWindows(game.Process().processId(), name))
            if (id != game.Window()) {
                Settle(200); // painted
                return id;
            }
        Settle(50);
    }
    return {};
}

void ClickIn(const QString& window, QPoint at) {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
             QString::number(at.x()), QString::number(at.y())});
    Settle(50);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void TwelveCardsFromTheCog() {
        TGameProcess game;
        QVERIFY(game.Start(WholeLeakStacks()));
        const TScreenReader whole(game);
        QCOMPARE(whole.CardAt(48), Back);
        game.ClickAt(677 + 10, 16 + 10); // the cog
        const QString dialog = WaitForWindow(game, QStringLiteral("^Settings$"));
        QVERIFY2(!dialog.isEmpty(), "the settings window opens");
        ClickIn(dialog, {20 + 41, 98 + 36});   // "12 cards"
        ClickIn(dialog, {212 + 36, 447 + 12}); // OK
        QTRY_VERIFY_WITH_TIMEOUT(FindWindows(game.Process().processId(), "^Settings$").isEmpty(),
                                 5000);
        // No card was turned yet: the small board comes at once, its cards twice as large.
        const TScreenReader reader(game, TLayout{3, 4});
        for (int n = 1; n <= 12; ++n)
            QTRY_COMPARE_WITH_TIMEOUT(reader.CardAt(n), Back, 3000);
        QFile file(game.ConfigDir() + QStringLiteral("/Quarnhelm/Tumbalo.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Cards=12"));
        // Ended as a user ends it: the taskbar's close, or the exit button.
        if (WindowManaged())
            CloseWindow(game.Window());
        else
            game.ClickAt(721 + 10, 16 + 10);
        QCOMPARE(game.WaitForExit(5000), 0);
    }
};

TUMBALO_X11_MAIN(SettingsTest)
#include "tst_settings.moc"
