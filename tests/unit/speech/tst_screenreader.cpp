// Whether a screen reader runs, as a private session bus with a stand-in accessibility
// service tells it.
#include "windows/ScreenReaderWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

namespace {

// The accessibility bus's status object: a screen reader sets ScreenReaderEnabled.
class TStatus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool ScreenReaderEnabled READ Enabled)
public:
    bool Enabled() const { return FEnabled; }
    void Set(QDBusConnection& bus, bool enabled) {
        FEnabled = enabled;
        QDBusMessage changed = QDBusMessage::createSignal(
            QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        changed << QStringLiteral("org.a11y.Status")
                << QVariantMap{{QStringLiteral("ScreenReaderEnabled"), enabled}} << QStringList();
        bus.send(changed);
    }

private:
    bool FEnabled = false;
};

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    QProcess FBus;
    QString FAddress;

    // A connection of the stand-in service's own, with the status object in place.
    QDBusConnection Service(TStatus& status, const QString& name) {
        QDBusConnection bus = QDBusConnection::connectToBus(FAddress, name);
        bus.registerObject(QStringLiteral("/org/a11y/bus"), &status,
                           QDBusConnection::ExportAllProperties);
        bus.registerService(QStringLiteral("org.a11y.Bus"));
        return bus;
    }

private slots:
    void initTestCase() {
        FBus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        if (!FBus.waitForStarted())
            QSKIP("dbus-daemon is not installed");
        QVERIFY(FBus.waitForReadyRead(5000));
        FAddress = QString::fromLocal8Bit(FBus.readLine()).trimmed();
        // Read by the watch's session bus, which connects on first use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAddress.toLocal8Bit());
    }
    void cleanupTestCase() {
        if (FBus.state() != QProcess::NotRunning) {
            ::kill(pid_t(FBus.processId()), SIGTERM);
            FBus.waitForFinished();
        }
    }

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
        QDBusConnection bus = Service(status, QStringLiteral("follow"));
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
