/*
 * Learns the state in two ways, a subscription to changes and one question about the present
 * value, and passes both through Set, which alone stores it and emits RunningChanged. Without a
 * session bus neither is set up and the state stays false.
 */
#include "ScreenReaderWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString Service = QStringLiteral("org.a11y.Bus");
const QString Path = QStringLiteral("/org/a11y/bus");
const QString Status = QStringLiteral("org.a11y.Status");
const QString Property = QStringLiteral("ScreenReaderEnabled");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

TScreenReaderWatch::TScreenReaderWatch(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribed before asking, so a change that comes while the question is under way is not
    // missed.
    bus.connect(Service, Path, Properties, QStringLiteral("PropertiesChanged"), this,
                SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get =
        QDBusMessage::createMethodCall(Service, Path, Properties, QStringLiteral("Get"));
    get << Status << Property;
    // Asked, not started: a desktop without the accessibility bus has no screen reader.
    get.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // An error, such as the service not running, leaves the state as it was.
                if (!reply.isError())
                    Set(reply.value().variant().toBool());
                call->deleteLater();
            });
}

void TScreenReaderWatch::PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                           const QStringList&) {
    // The signal can concern other interfaces at this path, hence the check; a property listed
    // only as invalidated carries no value and is ignored.
    if (interface == Status && changed.contains(Property))
        Set(changed.value(Property).toBool());
}

void TScreenReaderWatch::Set(bool running) {
    if (running == FRunning)
        return;
    // Stored before the signal, so a slot that calls Running() gets the new value.
    FRunning = running;
    emit RunningChanged(running);
}
