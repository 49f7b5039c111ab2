/*
 * Finds pictures by path and decodes them. ReadBitmap tries the pictures made in code, then the
 * index of packed ones, then a file at that path; LoadBitmap adds what is needed to find a copy
 * for dense screens. BitmapList either decodes its pictures at once or keeps their paths until
 * Item asks. A picture that cannot be read comes back as a null image, without an error. The
 * tables and caches are static and unlocked, so calls from several threads must not overlap.
 */
#include "BitmapList.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QResource>
#include <QTimer>
#include <QtEndian>

namespace Toolkit {

namespace {

// A bottom-up or top-down BI_RGB bitmap of 24 bits a pixel, or a null image.
QImage DecodeBmp24(const QByteArray& data) {
    // The file header takes 14 bytes and the smallest accepted info header 40, so the fixed
    // offsets read below are all inside the data.
    if (data.size() < 54 || !data.startsWith("BM"))
        return {};
    const char* d = data.constData();
    const quint32 offset = qFromLittleEndian<quint32>(d + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(d + 14);
    const qint32 width = qFromLittleEndian<qint32>(d + 18);
    const qint32 rawHeight = qFromLittleEndian<qint32>(d + 22);
    const quint16 bits = qFromLittleEndian<quint16>(d + 28);
    const quint32 compression = qFromLittleEndian<quint32>(d + 30);
    // The height is bounded before std::abs, which has no answer for the lowest integer.
    if (headerSize < 40 || bits != 24 || compression != 0 || width <= 0 || width > 16384 ||
        rawHeight == 0 || rawHeight < -16384 || rawHeight > 16384)
        return {};
    const int height = std::abs(rawHeight);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and fill 16.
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

struct TPacked {
    QString Pack;
    qsizetype Offset = 0;
    qsizetype Size = 0;
};

// Where the build packed each embedded picture: lines "<picture> <pack> <offset> <size>".
const QHash<QString, TPacked>& PackIndex() {
    static const QHash<QString, TPacked> index = [] {
        QHash<QString, TPacked> entries;
        const QResource resource(QStringLiteral(":/art/index"));
        const QByteArray text = resource.uncompressedData();
        for (const QByteArray& line : text.split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // This also passes over the empty piece after a final line break.
            if (fields.size() != 4)
                continue;
            entries.insert(QStringLiteral(":/") + QString::fromUtf8(fields[0]),
                           TPacked{QStringLiteral(":/art/") + QString::fromUtf8(fields[1]),
                                   fields[2].toLongLong(), fields[3].toLongLong()});
        }
        return entries;
    }();
    return index;
}

// The unpacked bytes of a pack. A list reads its pictures one after another from the
// same pack, so the last one is kept until the event loop runs again.
QByteArray PackBytes(const QString& pack) {
    static QString lastPack;
    static QByteArray lastBytes;
    if (pack == lastPack)
        return lastBytes;
    // If a pack was already held, its timer is still to fire and will clear whichever pack is held
    // by then, so no second one is started.
    const bool pending = !lastPack.isEmpty();
    lastPack = pack;
    lastBytes = QResource(pack).uncompressedData();
    if (!pending && QCoreApplication::instance()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            lastPack.clear();
            lastBytes.clear();
        });
    }
    return lastBytes;
}

QHash<QString, std::function<QImage()>>& MadePictures() {
    static QHash<QString, std::function<QImage()>> made;
    return made;
}

QImage ReadBitmap(const QString& path) {
    if (const auto made = MadePictures().constFind(path); made != MadePictures().cend())
        return (*made)();
    if (const auto packed = PackIndex().constFind(path); packed != PackIndex().cend()) {
        const QByteArray bytes = PackBytes(packed->Pack);
        // Subtracting avoids a sum that could overflow. In a pack of 1000 bytes, offset 900 with
        // size 200 fails, as only 100 are left.
        if (packed->Offset < 0 || packed->Size < 0 || packed->Offset > bytes.size() ||
            bytes.size() - packed->Offset < packed->Size)
            return {};
        // fromRawData copies nothing, so bytes must outlive the decoding; the image returned has
        // pixels of its own.
        return DecodeBmp24(
            QByteArray::fromRawData(bytes.constData() + packed->Offset, packed->Size));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QImage image = DecodeBmp24(data);
    // Other formats go to Qt's reader and are brought to the same pixel format, which drops
    // transparency.
    if (image.isNull())
        image = QImage::fromData(data).convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

// Register before the path is first loaded: images already handed out or cached are not replaced.
void RegisterMadePicture(const QString& path, std::function<QImage()> make) {
    MadePictures().insert(path, std::move(make));
}

QImage LoadBitmap(const QString& path) {
    QImage image = ReadBitmap(path);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder's name is not the start of an extension, so such a path gets no sharp
    // copy.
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
    // A copy must be exactly double: 32 by 32 needs 64 by 64. A missing one fails here too and
    // becomes null.
    if (sharp.size() != picture.size() * 2)
        sharp = {};
    // Nulls are kept as well, so a small picture without a copy is looked up once. Above 10000
    // pixels the copy is read anew at each call, to keep memory down.
    if (picture.width() * picture.height() <= 100 * 100)
        shared.insert(path, sharp);
    return sharp;
}

// Numbers are padded to the width of the last index: of 10 pictures, number 3 is "3.bmp"; of 11,
// it is "03.bmp".
QString BitmapList::Name(int i, int count) {
    const int width = int(QString::number(count - 1).size());
    return QStringLiteral("%1.bmp").arg(i, width, 10, QLatin1Char('0'));
}

BitmapList BitmapList::Load(const QString& prefix, int count) {
    BitmapList list;
    list.FItems.reserve(count);
    list.FLater.resize(count);
    QString firstPack;
    for (int i = 0; i < count; ++i) {
        const QString path = prefix + Name(i, count);
        const auto packed = PackIndex().constFind(path);
        const QString pack = packed == PackIndex().cend() ? QString() : packed->Pack;
        if (i == 0)
            firstPack = pack;
        // Loading this one now would unpack another pack in place of the one being read, so its
        // path is kept for Item. Unpacked pictures count as one pack with an empty name.
        if (pack != firstPack) {
            list.FItems.append(QImage());
            list.FLater[i] = path;
            continue;
        }
        // Decoded once here; every control shares these copies.
        list.FItems.append(LoadBitmap(path));
    }
    return list;
}

BitmapList BitmapList::LoadWhenAsked(const QString& prefix, int count) {
    BitmapList list{QList<QImage>(count)};
    list.FLater.resize(count);
    for (int i = 0; i < count; ++i)
        list.FLater[i] = prefix + Name(i, count);
    return list;
}

// Loads a postponed picture at its first use, even through a const list. The path is cleared
// whatever the result, so a failed load stays null and is not tried again. The index must lie
// within the list.
const QImage& BitmapList::Item(int i) const {
    if (i < FLater.size() && !FLater.at(i).isEmpty()) {
        FItems[i] = LoadBitmap(FLater.at(i));
        FLater[i].clear();
    }
    return FItems.at(i);
}

} // namespace Toolkit
