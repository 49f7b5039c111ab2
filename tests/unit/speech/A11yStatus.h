#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <csignal>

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

// A private session bus for as long as it lives; the process's own session bus is this one
// if nothing used the session bus before.
class TSessionBus {
public:
    TSessionBus() {
        FBus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        if (!FBus.waitForStarted() || !FBus.waitForReadyRead(5000))
            return;
        FAddress = QString::fromLocal8Bit(FBus.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAddress.toLocal8Bit());
    }
    ~TSessionBus() {
        if (FBus.state() != QProcess::NotRunning) {
            ::kill(pid_t(FBus.processId()), SIGTERM);
            FBus.waitForFinished();
        }
    }
    TSessionBus(const TSessionBus&) = delete;
    TSessionBus& operator=(const TSessionBus&) = delete;
    // Empty when dbus-daemon could not start.
    QString Address() const { return FAddress; }

    // The stand-in accessibility service, on a connection of its own.
    QDBusConnection Serve(TStatus& status, const QString& name) const {
        QDBusConnection bus = QDBusConnection::connectToBus(FAddress, name);
        bus.registerObject(QStringLiteral("/org/a11y/bus"), &status,
                           QDBusConnection::ExportAllProperties);
        bus.registerService(QStringLiteral("org.a11y.Bus"));
        return bus;
    }

private:
    QProcess FBus;
    QString FAddress;
};
