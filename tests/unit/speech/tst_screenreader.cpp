// Whether a screen reader runs, as a private session bus with a stand-in accessibility
// service tells it.
#include "A11yStatus.h"
#include "windows/ScreenReaderWatch.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

class ScreenReaderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSessionBus> FBus;

private slots:
    void initTestCase() {
        FBus = std::make_unique<TSessionBus>();
        if (FBus->Address().isEmpty())
            QSKIP("dbus-daemon is not installed");
    }
    void cleanupTestCase() { FBus.reset(); }

    // No accessibility service on the bus: no screen reader, and the watch is not held up.
    void noServiceMeansNoReader() {
        TScreenReaderWatch watch;
        QSignalSpy changed(&watch, &TScreenReaderWatch::RunningChanged);
        QTest::qWait(300);
        QVERIFY(!watch.Running());
        QCOMPARE(changed.size(), 0);
    }

    // A reader already running when the game starts is seen; one that starts or stops later
    // is followed.
    void readerIsFollowed() {
        TStatus status;
        QDBusConnection bus = FBus->Serve(status, QStringLiteral("follow"));
        status.Set(bus, true);
        TScreenReaderWatch watch;
        QSignalSpy changed(&watch, &TScreenReaderWatch::RunningChanged);
        QTRY_VERIFY(watch.Running());
        status.Set(bus, false);
        QTRY_VERIFY(!watch.Running());
        status.Set(bus, true);
        QTRY_VERIFY(watch.Running());
        QCOMPARE(changed.size(), 3);
        bus.unregisterService(QStringLiteral("org.a11y.Bus"));
        QDBusConnection::disconnectFromBus(QStringLiteral("follow"));
    }
};

QTEST_GUILESS_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
