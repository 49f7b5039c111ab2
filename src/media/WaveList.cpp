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
    return TWaveList(std::move(items));
}

TWaveList LoadClips() {
    constexpr int Count = 4;
    const std::optional<QList<QByteArray>> clips =
        UnpackClips(QResource(QStringLiteral(":/clips/clips.pack")).uncompressedData());
    if (!clips || clips->size() != Count)
        return TWaveList(QList<QByteArray>(Count));
    return TWaveList(*clips);
}
