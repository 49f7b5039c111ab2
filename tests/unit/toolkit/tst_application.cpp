// The application-wide pieces: the error report's text and the termination request.
#include "toolkit/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

// Runs the main loop until something ends it, or for five seconds at most; gives
// how long it ran.
qint64 RunMainLoop() {
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, qApp, &QCoreApplication::quit);
    failsafe.start(5000);
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::exec();
    return clock.elapsed();
}

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Toolkit::ResetTermination(); }

    void ErrorTextEndsWithAFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Failed to create key x"
                                << "Failed to create key x.";
        QTest::newRow("digit") << "Code 4"
                               << "Code 4.";
        QTest::newRow("full stop already") << "Done."
                                           << "Done.";
        QTest::newRow("quote sorts before the stop") << "Invalid data type for 'Sound'"
                                                     << "Invalid data type for 'Sound'";
        QTest::newRow("bracket") << "(x)"
                                 << "(x)";
        QTest::newRow("exclamation") << "Oh!"
                                     << "Oh!";
        QTest::newRow("non-Latin letter") << QStringLiteral("ошибка") << QStringLiteral("ошибка.");
        QTest::newRow("empty") << ""
                               << "";
    }
    void ErrorTextEndsWithAFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(Toolkit::ErrorText(message), shown);
        QStringList reports;
        Toolkit::SetErrorReporter([&](const QString& text) { reports << text; });
        Toolkit::ShowError(message);
        Toolkit::SetErrorReporter({});
        QCOMPARE(reports, QStringList{shown});
    }

    // Asked for in a nested loop, the end waits until that loop is done and control is
    // back in the main loop.
    void TerminationTakesEffectInTheMainLoop() {
        Toolkit::SetTitle(QStringLiteral("Tumbalo"));
        QCOMPARE(Toolkit::Title(), QStringLiteral("Tumbalo"));
        bool nestedFinished = false;
        qint64 nestedLasted = -1;
        QTimer::singleShot(0, [&] {
            // A nested loop of its own, as a message box or a dialog runs.
            Toolkit::NestedLoop nested;
            QEventLoop loop;
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
            Toolkit::Terminate();
            QVERIFY(Toolkit::Terminated());
            QElapsedTimer lasted;
            lasted.start();
            loop.exec();
            nestedLasted = lasted.elapsed();
            nestedFinished = true;
        });
        const qint64 ran = RunMainLoop();
        QVERIFY(nestedFinished);
        QVERIFY2(nestedLasted >= 190, qPrintable(QString::number(nestedLasted)));
        QVERIFY2(ran < 4000, "the request ended the main loop, not the fail-safe");
        QCOMPARE(Toolkit::NestingDepth(), 0);
    }

    void TerminationFromTheMainLoopEndsIt() {
        QTimer::singleShot(0, [] { Toolkit::Terminate(); });
        QVERIFY2(RunMainLoop() < 4000, "the request ended the main loop, not the fail-safe");
    }
};

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
