#include "WaveList.h"

#include <QFile>

TWaveList TWaveList::Load(const QString& prefix, int count) {
    QList<QByteArray> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        QFile file(prefix + QStringLiteral("%1.wav").arg(i));
        items.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return TWaveList(std::move(items));
}

TWaveList LoadClips() {
    return TWaveList::Load(QStringLiteral(":/clips/"), 4);
}
