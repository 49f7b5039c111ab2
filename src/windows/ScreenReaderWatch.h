#pragma once

#include <QObject>
#include <QVariantMap>

// Follows whether a screen reader is running, as the desktop's accessibility bus tells
// it (the property a screen reader sets while it runs). Asks without waiting for the
// answer: a bus that never answers leaves it at "none".
class TScreenReaderWatch : public QObject {
    Q_OBJECT
public:
    explicit TScreenReaderWatch(QObject* parent = nullptr);
    bool Running() const { return FRunning; }

signals:
    void RunningChanged(bool running);

private slots:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    void Set(bool running);
    bool FRunning = false;
};
