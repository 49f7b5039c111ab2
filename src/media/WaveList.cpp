/*
 * Load reads its files at once, while LoadClips only stores makers, which TWaveList::Item runs
 * when a clip is first asked for.
 */
#include "WaveList.h"

#include "ClipPack.h"

#include <QFile>
#include <QResource>

namespace {

QByteArray ReadClip(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TWaveList TWaveList::Load(const QString& prefix, int count) {
    QList<QByteArray> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(ReadClip(prefix + QStringLiteral("%1.wav").arg(i)));
    return TWaveList(items);
}

TWaveList LoadClips() {
    QList<std::function<QByteArray()>> makers;
    for (int i = 0; i < 4; ++i) {
        makers.append([i] {
            const std::optional<QList<QByteArray>> clips =
                UnpackClips(QResource(QStringLiteral(":/clips/%1.pack").arg(i)).uncompressedData());
            // A pack that fails to unpack, or holds other than one clip, becomes an empty clip, so
            // the other clips keep their numbers.
            return clips && clips->size() == 1 ? clips->first() : QByteArray();
        });
    }
    return TWaveList(makers);
}
