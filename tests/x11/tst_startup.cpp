// The real game starts on a real X server and shows a dealt board.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QTest>

// Runs one game process through three checks that share it, from its start before the first to its
// stop after the last. Qt Test calls the slots in the order they are declared, and the countdown
// check has to come first because it expects the bonus still at its starting value. No check
// clicks, so the cards are still face down when the last one compares them with a screen grab.
class StartupTest : public QObject {
    Q_OBJECT
    TGameProcess Game;

private slots:
    void initTestCase() { QVERIFY(Game.Start()); }
    void cleanupTestCase() { Game.Stop(); }

    // The countdown starts when the window is shown: 300 for a second, then down by one.
    void CountdownRunsFromTheFirstShowing() {
        const TScreenReader reader(Game);
        QCOMPARE(reader.Score(), QStringLiteral("000"));
        QCOMPARE(reader.Bonus(), QStringLiteral("300"));
        // Polled, since the step comes up to a second later; the 300 above is read once, so slow
        // work before it would miss it.
        QTRY_COMPARE_WITH_TIMEOUT(reader.Bonus(), QStringLiteral("299"), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(reader.Bonus(), QStringLiteral("298"), 3000);
    }

    void WindowIsCentredAndSized() {
        const QRect g = Game.Geometry();
        QCOMPARE(g.size(), QSize(760, 564));
        // On a 1280 x 1024 screen this is (260, 230); another screen size fails here.
        QCOMPARE(g.topLeft(), QPoint((1280 - 760) / 2, (1024 - 564) / 2));
    }

    // Every card shows the back picture, and its key-coloured corners show the board.
    void FortyEightBacksWithOpenCorners() {
        const QImage back = QImage(QStringLiteral(TUMBALO_ART_DIR "/hatlapok/2.bmp"))
                                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!back.isNull());
        // The bottom-left pixel lies in a cut corner, so it gives the key colour.
        const QRgb key = back.pixel(0, back.height() - 1);
        const QImage screen = GrabScreen();
        const QPoint origin = Game.Geometry().topLeft();
        for (int n = 1; n <= 48; ++n) {
            const QPoint card = origin + CardPlace(n);
            int corners = 0, mismatches = 0;
            for (int y = 0; y < back.height(); ++y) {
                for (int x = 0; x < back.width(); ++x) {
                    const QRgb shown = screen.pixel(card + QPoint(x, y)) & 0xFFFFFF;
                    const QRgb picture = back.pixel(x, y) & 0xFFFFFF;
                    if (picture == (key & 0xFFFFFF)) {
                        ++corners;
                        // Here a match is the error: the key colour itself must not reach the
                        // screen.
                        if (shown == picture)
                            ++mismatches;
                    } else if (shown != picture) {
                        ++mismatches;
                    }
                }
            }
            QVERIFY2(mismatches == 0,
                     qPrintable(QStringLiteral("card %1: %2 wrong pixels").arg(n).arg(mismatches)));
            // Key-coloured pixels in one picture, not cards; a wrong key would change this count.
            QCOMPARE(corners, 48);
        }
    }
};

TUMBALO_X11_MAIN(StartupTest)
#include "tst_startup.moc"
