// The real game asked to end by a signal, as a session's logout or a terminal's Ctrl+C does:
// it ends as after its close command, with status 0.
#include "X11Fixture.h"

#include <QTest>
#include <csignal>

class SignalsTest : public QObject {
    Q_OBJECT

private slots:
    void EndsAsClosed_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("inDialog"); // the high-score table open at the time
        for (const auto& [name, number] :
             {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGHUP", SIGHUP},
              std::pair{"SIGINT", SIGINT}}) {
            QTest::newRow(name) << number << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 in a dialog").arg(name))) << number << true;
        }
    }
    void EndsAsClosed() {
        QFETCH(int, number);
        QFETCH(bool, inDialog);
        TGameProcess game;
        // An end this soon after the start may leave Qt's D-Bus thread behind; the leak
        // report then needs whole stacks to tell it for Qt's (the suppressions name it).
        QStringList environment;
        if (const QByteArray asan = qgetenv("ASAN_OPTIONS"); !asan.isEmpty())
            environment << QString::fromLocal8Bit("ASAN_OPTIONS=" + asan +
                                                  ":fast_unwind_on_malloc=0");
        QVERIFY(game.Start(environment));
        if (inDialog) {
            game.ClickAt(655 + 20, 330 + 20); // High scores
            QTRY_COMPARE_WITH_TIMEOUT(
                FindWindows(game.Process().processId(), QStringLiteral("^High Scores$")).size(), 1,
                10000);
        }
        QCOMPARE(::kill(pid_t(game.Process().processId()), number), 0);
        QCOMPARE(game.WaitForExit(10000), 0);
    }
};

TUMBALO_X11_MAIN(SignalsTest)
#include "tst_signals.moc"
