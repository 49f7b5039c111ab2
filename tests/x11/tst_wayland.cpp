// The real game on a Wayland compositor (weston): natively and through XWayland
// the window shows its skin and nothing else of its rectangle; natively the
// board plays by mouse.
#include "BoardReader.h"
#include "WestonFixture.h"
#include "X11Fixture.h"

#include "toolkit/KeyColour.h"

#include <QFile>
#include <QRegularExpression>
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
    // With errors read, they are kept for Errors() instead of shown.
    bool Start(const QStringList& environment, bool readErrors = false) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig.path());
        for (const QString& entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        FProcess.setProcessEnvironment(env);
        FProcess.setProcessChannelMode(readErrors ? QProcess::ForwardedOutputChannel
                                                  : QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral(TUMBALO_EXE), {});
        return FProcess.waitForStarted(5000);
    }
    qint64 Pid() const { return FProcess.processId(); }
    QString Errors() { return QString::fromLocal8Bit(FProcess.readAllStandardError()); }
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

bool ShowsFace(const QImage& screen, QPoint card) {
    for (int i = 0; i < 25; ++i) {
        const QImage face = Art(QStringLiteral("kepek/%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
        bool same = true;
        for (int y = 5; y < face.height() - 5 && same; y += 3)
            for (int x = 5; x < face.width() - 5 && same; x += 3)
                same =
                    (screen.pixel(card + QPoint(x, y)) & 0xFFFFFF) == (face.pixel(x, y) & 0xFFFFFF);
        if (same)
            return true;
    }
    return false;
}

void MoveTo(QPoint to) {
    Xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
    Settle(100);
}

// Puts the pointer on the compositor's output beside the window: weston goes on
// drawing it where it left the output, which could hide what a test reads.
void Park(const QRect& output, const QRect& window) {
    for (const QPoint& corner :
         {output.bottomLeft() + QPoint(5, -5), output.bottomRight() + QPoint(-5, -5),
          output.topRight() + QPoint(-5, 40)}) {
        if (!window.contains(corner)) {
            MoveTo(corner);
            return;
        }
    }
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

    // The game draws every pixel itself: natively on Wayland it asks for shared-memory
    // buffers and leaves the GL stack unloaded, unless the user chose the buffers.
    // (Qt links GL's small dispatch libraries itself; what is not loaded is Mesa's
    // drivers and LLVM behind them.) Qt's complaint about the choice is left out only
    // when the choice is the game's.
    void NoGlStackUnlessChosen_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("glLoaded");
        QTest::addColumn<bool>("complaint");
        QTest::newRow("not chosen") << QString() << false << false;
        QTest::newRow("chosen: wayland-egl") << QStringLiteral("wayland-egl") << true << false;
        QTest::newRow("chosen: none") << QStringLiteral("none") << false << true;
    }
    void NoGlStackUnlessChosen() {
        QFETCH(QString, chosen);
        QFETCH(bool, glLoaded);
        QFETCH(bool, complaint);
        TWeston weston;
        QVERIFY(weston.Start(TWeston::TBackend::Headless, false));
        QStringList env = weston.Environment(false);
        if (!chosen.isEmpty())
            env << QStringLiteral("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=") + chosen;
        TWaylandGame game;
        QVERIFY(game.Start(env, true));
        QVERIFY2(WaitForSkin([&] { return weston.Screenshot(); }).x() >= 0,
                 "the main window is on the screen");
        const QString errors = game.Errors();
        QCOMPARE(errors.contains(QLatin1String("client buffer integration")), complaint);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(game.Pid()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList gl;
        const QRegularExpression driver(
            QStringLiteral("mesa|_dri\\.so|gallium|libLLVM|libgbm|libglapi"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString path = QString::fromLocal8Bit(line).section(QLatin1Char(' '), -1);
            if (driver.match(path).hasMatch() && !gl.contains(path))
                gl.append(path);
        }
        if (glLoaded)
            QVERIFY2(!gl.isEmpty(), "the user's choice is kept");
        else
            QVERIFY2(gl.isEmpty(), qPrintable(gl.join(QLatin1Char(' '))));
    }

    // Natively on Wayland, with weston as a window of the test's X server so that
    // its pointer drives the compositor: a click turns a card, a drag on the skin
    // moves the window by the drag, and a drag that starts where the shape is cut
    // does not reach the game.
    void BoardPlaysByMouse() {
        TWeston weston;
        // Smaller than the X screen, so that the pointer can enter its window.
        QVERIFY(weston.Start(TWeston::TBackend::InXServer, false, {1024, 768}));
        TWaylandGame game;
        QVERIFY(game.Start(weston.Environment(false)));
        const QPoint at = WaitForSkin([] { return GrabScreen(); });
        QVERIFY2(at.x() >= 0, "the main window is on the screen");
        // A click on a card that is already face up does nothing, so a click that
        // the busy compositor has not placed yet may be given again.
        const QRect output(0, 0, 1024, 768);
        const QPoint card = at + CardCentre(1);
        bool turned = false;
        for (int attempt = 0; attempt < 3 && !turned; ++attempt) {
            // Weston learns of the pointer when it enters its window.
            MoveTo({1270, 1010});
            for (const QPoint& to : {card + QPoint(4, 4), card})
                MoveTo(to);
            Settle(200);
            Xdotool({QStringLiteral("click"), QStringLiteral("1")});
            Park(output, QRect(at, QSize(760, 564)));
            QDeadlineTimer deadline(2000);
            while (!(turned = ShowsFace(GrabScreen(), at + QPoint(14, 14))) &&
                   !deadline.hasExpired())
                Settle(100);
        }
        QVERIFY2(turned, "the card shows its face");

        Drag(at + QPoint(730, 400), QPoint(100, 80));
        Park(output, QRect(at, QSize(760, 564)));
        Settle(500);
        QCOMPARE(FindMainSkin(GrabScreen()), at);

        // Upwards, so that the window stays on the small output.
        Drag(at + QPoint(645, 300), QPoint(100, -60));
        Park(output, QRect(at + QPoint(100, -60), QSize(760, 564)));
        QTRY_COMPARE_WITH_TIMEOUT(FindMainSkin(GrabScreen()), at + QPoint(100, -60), 5000);
    }
};

TUMBALO_X11_MAIN(WaylandTest)
#include "tst_wayland.moc"
