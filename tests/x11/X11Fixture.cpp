#include "X11Fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <functional>

TXServer::~TXServer() {
    if (FServer.state() != QProcess::NotRunning) {
        FServer.terminate();
        if (!FServer.waitForFinished(3000))
            FServer.kill();
        FServer.waitForFinished(1000);
    }
}

bool TXServer::Start(int width, int height) {
    // -displayfd makes the server pick a free display and tell us its number.
    FServer.setProgram(QStringLiteral("Xvfb"));
    FServer.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(width).arg(height),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    FServer.setProcessChannelMode(QProcess::SeparateChannels);
    FServer.start();
    if (!FServer.waitForStarted(5000))
        return false;
    QByteArray out;
    QDeadlineTimer deadline(10000);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!FServer.waitForReadyRead(int(deadline.remainingTime())))
            break;
        out += FServer.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok)
        return false;
    FDisplay = QStringLiteral(":%1").arg(number);
    return true;
}

QString Xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QImage GrabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

void Settle(int ms) {
    QTest::qWait(ms);
}

TGameProcess::TGameProcess() = default;

TGameProcess::~TGameProcess() {
    Stop();
}

bool TGameProcess::Start(const QStringList& extraEnvironment, const QString& program,
                         const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FConfig.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const QString& entry : extraEnvironment) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq > 0)
            env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.start(program.isEmpty() ? QStringLiteral(TUMBALO_EXE) : program, arguments);
    if (!FProcess.waitForStarted(5000))
        return false;
    const QString pid = QString::number(FProcess.processId());
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && Running()) {
        const QStringList ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), pid, QStringLiteral("--name"),
                                         QStringLiteral("^Tumbalo$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!ids.isEmpty()) {
            FWindow = ids.first();
            Settle(300); // first paint
            return true;
        }
        QTest::qWait(50);
    }
    return false;
}

void TGameProcess::Stop() {
    if (!Running())
        return;
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000))
        FProcess.kill();
    FProcess.waitForFinished(2000);
}

QRect TGameProcess::Geometry() const {
    const QString shell =
        Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), FWindow});
    QRect r;
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            r.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            r.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            r.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            r.setHeight(value.toInt());
    }
    return r;
}

void TGameProcess::ClickAt(int x, int y) const {
    const QRect g = Geometry();
    Xdotool(
        {QStringLiteral("mousemove"), QString::number(g.left() + x), QString::number(g.top() + y)});
    Settle(50);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

int RunOnXServer(int argc, char** argv, const std::function<int(int, char**)>& run) {
    TXServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result;
    {
        QApplication app(argc, argv);
        result = run(argc, argv);
    }
    return result;
}
