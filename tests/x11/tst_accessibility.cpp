// A screen reader's view of the real game: the tree read, and a turn played, over the
// accessibility bus by a client of its own (atspi_client.py).
#include "X11Fixture.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The client's "key: value" lines, every value of a key in order.
QMap<QString, QStringList> Report(const QByteArray& out) {
    QMap<QString, QStringList> report;
    for (const QByteArray& line : out.split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (colon > 0)
            report[QString::fromUtf8(line.left(colon))].append(
                QString::fromUtf8(line.mid(colon + 2)));
    }
    return report;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    QProcess Bus;
    QProcess WindowManager;
    QString Address;

    static void End(QProcess& process) {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }

private slots:
    // A session bus of the test's own; the accessibility bus and its registry start on
    // it when the game first asks for them, and end with it.
    void initTestCase() {
        Bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
        QVERIFY2(Bus.waitForStarted(5000), "dbus-daemon (scripts/setup installs it)");
        QDeadlineTimer deadline(10000);
        QByteArray out;
        while (!out.contains('\n') && Bus.waitForReadyRead(int(deadline.remainingTime())))
            out += Bus.readAllStandardOutput();
        Address = QString::fromUtf8(out).trimmed();
        QVERIFY(Address.startsWith(QLatin1String("unix:")));

        // A window manager, so that the game can be closed as a taskbar closes it.
        WindowManager.start(QStringLiteral("openbox"), {});
        QVERIFY(WindowManager.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(
            QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-m")}) == 0, 10000);
    }
    void cleanupTestCase() {
        End(WindowManager);
        End(Bus);
    }

    void ScreenReaderPlaysATurn() {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), Address);
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The system's Python, which has the accessibility bindings.
        client.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(TUMBALO_SOURCE_DIR "/tests/x11/atspi_client.py")});
        QVERIFY(client.waitForStarted(5000));
        // The reader is listening before the game starts, as a reader started with the
        // session is.
        QByteArray out;
        QDeadlineTimer listening(60000);
        while (!out.contains("listening: yes\n") && client.state() == QProcess::Running &&
               !listening.hasExpired())
            if (client.waitForReadyRead(int(listening.remainingTime())))
                out += client.readAllStandardOutput();
        QVERIFY2(out.contains("listening: yes\n"), out.constData());

        TGameProcess game;
        QVERIFY(game.Start({QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + Address,
                            QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")}));
        QVERIFY(client.waitForFinished(120000));
        out += client.readAllStandardOutput();
        qInfo("%s", out.constData());
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);

        const auto report = Report(out);
        QCOMPARE(report.value(QStringLiteral("window")), QStringList{QStringLiteral("Tumbalo")});
        QCOMPARE(report.value(QStringLiteral("cards")), QStringList{QStringLiteral("48")});
        const QStringList bonus = report.value(QStringLiteral("bonus"));
        QCOMPARE(bonus.size(), 1);
        QVERIFY(bonus[0].startsWith(QLatin1String("Unicorn bonus: ")));
        QCOMPARE(report.value(QStringLiteral("sound")), QStringList{QStringLiteral("on -> off")});
        // Every card turned told its creature.
        static const QRegularExpression turned(
            QStringLiteral("^Card (\\d+) -> ([A-Z][a-z]+), face up$"));
        const QStringList turns = report.value(QStringLiteral("turned"));
        QVERIFY(turns.size() >= 2);
        for (const QString& turn : turns)
            QVERIFY2(turned.match(turn).hasMatch(), qPrintable(turn));
        // The pair left the tree and the score tells it.
        QCOMPARE(report.value(QStringLiteral("left")), QStringList{QStringLiteral("46")});
        const QStringList pair = report.value(QStringLiteral("pair"));
        QCOMPARE(pair.size(), 1);
        const QStringList scores = report.value(QStringLiteral("score"));
        QCOMPARE(scores.size(), 2);
        QCOMPARE(scores[0], QStringLiteral("Total score: 0"));
        if (!pair[0].endsWith(QLatin1String(" Unicorn")))
            QCOMPARE(scores[1], QStringLiteral("Total score: 10"));

        // Closed as a taskbar closes it: the game ends by itself, and well.
        QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                                   {QStringLiteral("-i"), QStringLiteral("-c"), game.Window()}),
                 0);
        QVERIFY(game.Process().waitForFinished(10000));
        QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.Process().exitCode(), 0);
    }
};

TUMBALO_X11_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
