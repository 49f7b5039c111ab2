/*
 * Runs weston as a child process in a runtime folder of its own and finds the game's skin in
 * pictures of its output. Start has to succeed first: it waits for the socket and, if asked,
 * learns the XWayland display. Environment and Screenshot then lead other programs to that same
 * folder and socket, and FindMainSkin searches the picture for a few known pixels.
 */
#include "WestonFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// A fixed name is enough, since the socket lies in each instance's own runtime folder.
const QString Socket = QStringLiteral("tumbalo-test");

// Points of the main skin that no control covers.
const QPoint BareWood[] = {{4, 300},   {645, 300}, {700, 60},  {300, 4},
                           {100, 559}, {4, 100},   {646, 500}, {720, 270}};

} // namespace

TWeston::~TWeston() {
    Stop();
}

bool TWeston::Start(TBackend backend, bool xwayland, QSize output) {
    QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QStringList args = {
        backend == TBackend::Headless ? QStringLiteral("--backend=headless-backend.so")
                                      : QStringLiteral("--backend=x11-backend.so"),
        QStringLiteral("--use-pixman"),
        // screenshots need it
        QStringLiteral("--debug"), QStringLiteral("--socket=") + Socket,
        QStringLiteral("--width=%1").arg(output.width()),
        QStringLiteral("--height=%1").arg(output.height()), QStringLiteral("--idle-time=0")};
    if (xwayland)
        args << QStringLiteral("--xwayland");
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.start(QStringLiteral("weston"), args);
    if (!FProcess.waitForStarted(5000))
        return false;
    QByteArray log;
    const QRegularExpression xserver(QStringLiteral("xserver listening on display (:\\d+)"));
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && FProcess.state() == QProcess::Running) {
        FProcess.waitForReadyRead(100);
        // The whole log is kept, so a phrase split between two reads is still found.
        log += FProcess.readAll();
        if (xwayland && FXDisplay.isEmpty()) {
            const auto match = xserver.match(QString::fromLocal8Bit(log));
            if (match.hasMatch())
                FXDisplay = match.captured(1);
        }
        // The shell's panel is up once the socket takes clients and the shell has started.
        if (QFile::exists(FRuntime.filePath(Socket)) && log.contains("weston-desktop-shell") &&
            (!xwayland || !FXDisplay.isEmpty())) {
            // The log can name the shell before its panel is painted, hence half a second more.
            QTest::qWait(500);
            return true;
        }
    }
    qWarning("weston did not start:\n%s", log.constData());
    return false;
}

// Also right after a Start that timed out, which leaves weston running. The last wait returns at
// once if the process has already ended.
void TWeston::Stop() {
    if (FProcess.state() == QProcess::NotRunning)
        return;
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000))
        FProcess.kill();
    FProcess.waitForFinished(2000);
}

// TGameProcess::Start applies these entries after its own, so they replace its runtime folder and
// platform. The empty WAYLAND_DISPLAY hides an inherited one.
QStringList TWeston::Environment(bool throughXWayland) const {
    QStringList env = {QStringLiteral("XDG_RUNTIME_DIR=") + FRuntime.path()};
    if (throughXWayland)
        env << QStringLiteral("QT_QPA_PLATFORM=xcb") << QStringLiteral("DISPLAY=") + FXDisplay
            << QStringLiteral("WAYLAND_DISPLAY=");
    else
        env << QStringLiteral("QT_QPA_PLATFORM=wayland")
            << QStringLiteral("WAYLAND_DISPLAY=") + Socket;
    return env;
}

// The tool picks the file name itself, so it runs in a fresh folder where any PNG must be its own.
// Without one the image is null, which FindMainSkin answers with (-1, -1).
QImage TWeston::Screenshot() const {
    QTemporaryDir out;
    QProcess shooter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
    shooter.setProcessEnvironment(env);
    shooter.setWorkingDirectory(out.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    shooter.waitForFinished(10000);
    const QStringList shots = QDir(out.path()).entryList({QStringLiteral("*.png")});
    if (shots.isEmpty())
        return {};
    return QImage(out.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

QPoint FindMainSkin(const QImage& screen) {
    const QImage skin = QImage(QStringLiteral(TUMBALO_ART_DIR "/skins/main.bmp"))
                            .convertToFormat(QImage::Format_RGB32);
    if (skin.isNull() || screen.isNull())
        return {-1, -1};
    const auto same = [&](QPoint at, QPoint p) {
        return (screen.pixel(at + p) & 0xFFFFFF) == (skin.pixel(p) & 0xFFFFFF);
    };
    // Only places where the whole skin fits are tried: one 800 wide on a 1280 output gives x from
    // 0 to 480. A skin larger than the screen is never found.
    for (int y = 0; y + skin.height() <= screen.height(); ++y) {
        for (int x = 0; x + skin.width() <= screen.width(); ++x) {
            bool all = true;
            // The first differing point rules a place out, so few places cost all eight
            // comparisons. Each point must lie inside the skin.
            for (const QPoint& p : BareWood)
                if (!(all = same({x, y}, p)))
                    break;
            if (all)
                return {x, y};
        }
    }
    return {-1, -1};
}
