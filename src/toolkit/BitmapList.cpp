#include "BitmapList.h"

#include <QFile>
#include <QHash>
#include <QResource>
#include <QtEndian>
#include <sys/mman.h>
#include <unistd.h>

namespace Toolkit {

namespace {

// A bottom-up or top-down BI_RGB bitmap of 24 bits a pixel, or a null image.
QImage DecodeBmp24(const QByteArray& data) {
    if (data.size() < 54 || !data.startsWith("BM"))
        return {};
    const char* d = data.constData();
    const quint32 offset = qFromLittleEndian<quint32>(d + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(d + 14);
    const qint32 width = qFromLittleEndian<qint32>(d + 18);
    const qint32 rawHeight = qFromLittleEndian<qint32>(d + 22);
    const quint16 bits = qFromLittleEndian<quint16>(d + 28);
    const quint32 compression = qFromLittleEndian<quint32>(d + 30);
    if (headerSize < 40 || bits != 24 || compression != 0 || width <= 0 || width > 16384 ||
        rawHeight == 0 || rawHeight < -16384 || rawHeight > 16384)
        return {};
    const int height = std::abs(rawHeight);
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (offset > quint32(data.size()) || data.size() - qsizetype(offset) < stride * height)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        const auto* in = reinterpret_cast<const uchar*>(d + offset + stride * row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(rawHeight > 0 ? height - 1 - row : row));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

// The bytes of a decoded bitmap are not read again; asks the system to take back the
// whole pages they fill, so the picture is not kept in memory twice. Only a hint: the
// contents stay as they are and would simply be fetched again.
void ReleasePages(const void* data, qsizetype size) {
    static const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto from = (quintptr(data) + page - 1) & ~(page - 1);
    const auto to = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_PAGEOUT);
}

QHash<QString, std::function<QImage()>>& MadePictures() {
    static QHash<QString, std::function<QImage()>> made;
    return made;
}

QImage ReadBitmap(const QString& path) {
    if (const auto made = MadePictures().constFind(path); made != MadePictures().cend())
        return (*made)();
    // An uncompressed resource is read in place, without a copy.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data()) {
        const QByteArray data = QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
        if (QImage image = DecodeBmp24(data); !image.isNull()) {
            ReleasePages(resource.data(), data.size());
            return image;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QImage image = DecodeBmp24(data);
    if (image.isNull())
        image = QImage::fromData(data).convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

void RegisterMadePicture(const QString& path, std::function<QImage()> make) {
    MadePictures().insert(path, std::move(make));
}

QImage LoadBitmap(const QString& path) {
    QImage image = ReadBitmap(path);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (image.isNull() || dot <= 0 || path.mid(dot).contains(QLatin1Char('/')))
        return image;
    // Named as Qt's image reader names copies for dense screens, and read as it reads them.
    if (path.left(dot).endsWith(QLatin1String("@2x"))) {
        image.setDevicePixelRatio(2);
    } else {
        // Not looked up here: even finding an embedded file reads its first page.
        image.setText(SharpKey, path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
    }
    return image;
}

QImage SharpPicture(const QImage& picture) {
    const QString path = picture.text(SharpKey);
    if (path.isEmpty())
        return {};
    static QHash<QString, QImage> shared;
    if (const auto found = shared.constFind(path); found != shared.cend())
        return *found;
    QImage sharp = LoadBitmap(path);
    if (sharp.size() != picture.size() * 2)
        sharp = {};
    if (picture.width() * picture.height() <= 100 * 100)
        shared.insert(path, sharp);
    return sharp;
}

QString BitmapList::Name(int i) const {
    const int width = int(QString::number(FItems.size() - 1).size());
    return QStringLiteral("%1.bmp").arg(i, width, 10, QLatin1Char('0'));
}

BitmapList BitmapList::Load(const QString& prefix, int count) {
    BitmapList list = LoadWhenAsked(prefix, count);
    // Decoded once here; every control shares these copies.
    for (int i = 0; i < count; ++i)
        list.Item(i);
    list.FLater = false;
    return list;
}

BitmapList BitmapList::LoadWhenAsked(const QString& prefix, int count) {
    BitmapList list{QList<QImage>(count)};
    list.FPrefix = prefix;
    list.FLater = true;
    return list;
}

} // namespace Toolkit
