#include "WaveList.h"

#include <QFile>
#include <QResource>

namespace {

QByteArray ReadClip(const QString& path) {
    // An embedded clip stored as it is is played from the executable's image itself.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       qsizetype(resource.size()));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TWaveList TWaveList::Load(const QString& prefix, int count) {
    QList<QByteArray> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(ReadClip(prefix + QStringLiteral("%1.wav").arg(i)));
    return TWaveList(std::move(items));
}

TWaveList LoadClips() {
    return TWaveList::Load(QStringLiteral(":/clips/"), 4);
}
