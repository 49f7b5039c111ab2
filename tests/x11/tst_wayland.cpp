// The real game on a Wayland compositor (weston): natively and through XWayland
// the window shows its skin and nothing else of its rectangle.
#include "BoardReader.h"
#include "WestonFixture.h"
#include "X11Fixture.h"

#include "toolkit/KeyColour.h"

#include <QFile>
#include <QTest>

namespace {

QRegion MainShape() {
    QFile file(QStringLiteral(TUMBALO_ART_DIR "/shapes/main.shape"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Toolkit::RegionOf(Toolkit::LoadShape(file.readAll()));
}

// The game on the compositor, with a fresh settings folder.
class TWaylandGame {
public:
    bool Start(const QStringList& environment) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig.path());
        for (const QString& entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        FProcess.setProcessEnvironment(env);
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral(TUMBALO_EXE), {});
        return FProcess.waitForStarted(5000);
    }
    ~TWaylandGame() {
        FProcess.terminate();
        if (!FProcess.waitForFinished(5000))
            FProcess.kill();
        FProcess.waitForFinished(2000);
    }

private:
    QTemporaryDir FConfig;
    QProcess FProcess;
};

template <typename Grab> QPoint WaitForSkin(Grab grab) {
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const QPoint at = FindMainSkin(grab());
        if (at.x() >= 0) {
            Settle(500); // every control painted
            return FindMainSkin(grab());
        }
        Settle(200);
    }
    return {-1, -1};
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    // Where the shape cuts, the screen shows what lies beneath the window: never the
    // key colour, nor a strip of another colour. Through XWayland this weston draws
    // its own shadow beneath every undecorated window, which darkens what lies
    // beneath but adds no colour.
    void OnlyTheSkinShows_data() {
        QTest::addColumn<bool>("throughXWayland");
        QTest::newRow("Wayland") << false;
        QTest::newRow("XWayland") << true;
    }
    void OnlyTheSkinShows() {
        QFETCH(bool, throughXWayland);
        const QRegion shape = MainShape();
        QVERIFY(!shape.isEmpty());
        TWeston weston;
        QVERIFY(weston.Start(TWeston::TBackend::Headless, throughXWayland));
        auto game = std::make_unique<TWaylandGame>();
        QVERIFY(game->Start(weston.Environment(throughXWayland)));
        const QPoint at = WaitForSkin([&] { return weston.Screenshot(); });
        QVERIFY2(at.x() >= 0, "the main window is on the screen");
        const QImage screen = weston.Screenshot();
        game.reset();
        // The shell fades a closed window out.
        QImage beneath;
        QTRY_VERIFY_WITH_TIMEOUT(FindMainSkin(beneath = weston.Screenshot()) == QPoint(-1, -1) &&
                                     !beneath.isNull(),
                                 5000);
        Settle(300);
        beneath = weston.Screenshot();

        int keyColoured = 0, cut = 0, changed = 0, coloured = 0;
        for (int y = 0; y < 564; ++y) {
            for (int x = 0; x < 760; ++x) {
                const QPoint p = at + QPoint(x, y);
                if (!screen.rect().contains(p))
                    continue;
                const QRgb shown = screen.pixel(p);
                keyColoured += (shown & 0xFFFFFF) == 0xFD00FD;
                if (shape.contains(QPoint(x, y)))
                    continue;
                ++cut;
                const QRgb under = beneath.pixel(p);
                changed += shown != under;
                coloured += qRed(shown) > qRed(under) + 1 || qGreen(shown) > qGreen(under) + 1 ||
                            qBlue(shown) > qBlue(under) + 1;
            }
        }
        qInfo("window at (%d, %d); %d cut pixels, %d darkened", at.x(), at.y(), cut, changed);
        QVERIFY(cut > 10000);
        QCOMPARE(keyColoured, 0);
        QCOMPARE(coloured, 0);
        if (!throughXWayland)
            QCOMPARE(changed, 0);
    }
};

TUMBALO_X11_MAIN(WaylandTest)
#include "tst_wayland.moc"
