// The application-wide pieces: the error report's text and the termination request.
#include "toolkit/Application.h"
#include "toolkit/ImageControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

// Runs the main loop until something ends it, or for five seconds at most; gives
// how long it ran.
qint64 RunMainLoop(int* status = nullptr) {
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    QElapsedTimer clock;
    clock.start();
    const int result = QCoreApplication::exec();
    if (status)
        *status = result;
    return clock.elapsed();
}

// A main window as the game has one: the close command asks the program to end, and the
// window stays until it does.
class TRefusingWindow : public QWidget {
public:
    int Closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++Closes;
        event->ignore();
        Toolkit::Terminate();
    }
};

// A control whose click handler fails.
class TFailingControl : public Toolkit::ImageControl {
public:
    int Clicks = 0;
    void Click() override {
        ++Clicks;
        throw std::runtime_error("Failed to set data for 'Sound'");
    }
};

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

    // A shown window that refuses to close does not keep the program alive, and is not
    // asked to close over and over: the end comes with status 0, by a close command too.
    void TerminationWithAWindowThatRefusesToClose_data() {
        QTest::addColumn<bool>("byCloseCommand");
        QTest::newRow("exit request") << false;
        QTest::newRow("close command") << true;
    }
    void TerminationWithAWindowThatRefusesToClose() {
        QFETCH(bool, byCloseCommand);
        TRefusingWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, [&] {
            if (byCloseCommand)
                window.close();
            else
                Toolkit::Terminate();
        });
        int status = -1;
        QVERIFY2(RunMainLoop(&status) < 4000, "the request ended the main loop");
        QCOMPARE(status, 0);
        QCOMPARE(window.Closes, byCloseCommand ? 1 : 0);
        QVERIFY(window.isVisible());
    }

    // An error raised by a click's handler ends that handler and is shown by the error
    // report; the program goes on and the control answers the next click.
    void HandlerErrorsAreReported() {
        QStringList reports;
        Toolkit::SetErrorReporter([&](const QString& text) { reports << text; });
        TFailingControl control;
        control.resize(40, 40);
        control.show();
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(20, 20));
        Toolkit::SetErrorReporter({});
        QCOMPARE(control.Clicks, 2);
        QCOMPARE(reports, QStringList(2, QStringLiteral("Failed to set data for 'Sound'")));
    }
};

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
