// The command line: help and version anywhere, anything else refused before a window
// opens, and a plain line instead of a crash when there is no display to open one on.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TResult {
    bool Finished = false;
    bool Crashed = false;
    int Status = -1;
    QString Out, Err;
};

// Runs the game with the given environment changes ("NAME=value" sets, "-NAME" removes);
// the display variables are removed first, so only what a case sets is there.
TResult Run(const QStringList& arguments, const QStringList& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const QString& entry : environment) {
        if (entry.startsWith(QLatin1Char('-')))
            env.remove(entry.mid(1));
        else
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TUMBALO_EXE), arguments);
    TResult r;
    if (!p.waitForStarted(5000))
        return r;
    // Long enough for any answer; a game that opened its window would still be running.
    r.Finished = p.waitForFinished(10000);
    if (!r.Finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    r.Crashed = p.exitStatus() != QProcess::NormalExit;
    r.Status = p.exitCode();
    r.Out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.Err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // expected in stdout
        QTest::addColumn<QString>("err"); // expected in stderr (empty: stderr empty)

        const QString usage = QStringLiteral("Usage: tumbalo [options]");
        const QString version = QStringLiteral("tumbalo " TUMBALO_VERSION "\n");
        // No display at all: these never need one.
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << usage
                                << QString();
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << usage << QString();
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringList{} << 0 << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << QStringList{} << 0 << version << QString();

        // With a platform that would show the game, refusals must end before it starts.
        const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
        QTest::newRow("unknown option")
            << QStringList{"--fullscreen"} << offscreen << 2 << QString()
            << QStringLiteral("tumbalo: Unknown option 'fullscreen'.");
        QTest::newRow("one-dash word")
            << QStringList{"-platform", "xcb"} << offscreen << 2 << QString()
            << QStringLiteral("tumbalo: Unknown option 'platform'.");
        QTest::newRow("argument") << QStringList{"scores.txt"} << offscreen << 2 << QString()
                                  << QStringLiteral("tumbalo: unexpected argument 'scores.txt'.");
        QTest::newRow("help wins over a start")
            << QStringList{"--help"} << offscreen << 0 << usage << QString();
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const TResult r = Run(arguments, environment);
        QVERIFY2(r.Finished, "still running: the game started instead of answering");
        QVERIFY(!r.Crashed);
        QCOMPARE(r.Status, status);
        if (out.isEmpty())
            QCOMPARE(r.Out, QString());
        else
            QVERIFY2(r.Out.contains(out), qPrintable(r.Out));
        if (err.isEmpty())
            QCOMPARE(r.Err, QString());
        else
            QVERIFY2(r.Err.startsWith(err), qPrintable(r.Err));
        if (status == 2)
            QVERIFY(r.Err.contains(QStringLiteral("tumbalo --help")));
    }

    void helpNamesBothOptions() {
        const TResult r = Run({QStringLiteral("--help")}, {});
        QVERIFY(r.Out.contains(QStringLiteral("--help")));
        QVERIFY(r.Out.contains(QStringLiteral("--version")));
    }

    // One plain sentence and status 1, never Qt's abort.
    void noDisplay_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("says");
        QTest::newRow("nothing set") << QStringList{} << QStringLiteral("no display found");
        // A display number no server listens on.
        QTest::newRow("X display not there")
            << QStringList{"DISPLAY=:4987"}
            << QStringLiteral("the display \":4987\" cannot be opened");
        QTest::newRow("Wayland display not there")
            << QStringList{"WAYLAND_DISPLAY=tumbalo-no-such-display", "QT_QPA_PLATFORM=wayland",
                           "XDG_RUNTIME_DIR=/tmp"}
            << QStringLiteral("the Wayland display \"tumbalo-no-such-display\" cannot be opened");
    }
    void noDisplay() {
        QFETCH(QStringList, environment);
        QFETCH(QString, says);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X4987")))
            QSKIP("an X server runs on display :4987");
        const TResult r = Run({}, environment);
        QVERIFY(r.Finished);
        QVERIFY2(!r.Crashed, qPrintable(r.Err));
        QCOMPARE(r.Status, 1);
        QVERIFY2(r.Err.startsWith(QStringLiteral("tumbalo: cannot start: ")), qPrintable(r.Err));
        QVERIFY2(r.Err.contains(says), qPrintable(r.Err));
        QCOMPARE(r.Err.count(QLatin1Char('\n')), 1);
        QVERIFY(r.Err.endsWith(QStringLiteral(".\n")));
        QCOMPARE(r.Out, QString());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
