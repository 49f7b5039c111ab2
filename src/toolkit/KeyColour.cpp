#include "KeyColour.h"

#include <QPixmapCache>
#include <QtEndian>

namespace Toolkit {

QRgb KeyColour(const QImage& picture) {
    if (picture.isNull())
        return 0;
    return picture.pixel(0, picture.height() - 1) & 0xFFFFFF;
}

QPixmap TransparentPixmap(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QString key = QStringLiteral("tk-key-%1").arg(picture.cacheKey());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    const QRgb keyColour = KeyColour(picture);
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == keyColour)
                line[x] = 0;
        }
    }
    QPixmap pixmap = QPixmap::fromImage(out);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

namespace {

using Spans = QVector<QPair<int, int>>; // first column, one past the last

Spans RowSpans(const QImage& image, int y, QRgb key) {
    Spans spans;
    int x = 0;
    const int width = image.width();
    while (x < width) {
        while (x < width && (image.pixel(x, y) & 0xFFFFFF) == key)
            ++x;
        if (x == width)
            break;
        const int start = x;
        while (x < width && (image.pixel(x, y) & 0xFFFFFF) != key)
            ++x;
        spans.append({start, x});
    }
    return spans;
}

} // namespace

QVector<QRect> ShapeRects(const QImage& skin) {
    QVector<QRect> rects;
    if (skin.isNull())
        return rects;
    const QImage image = skin.convertToFormat(QImage::Format_RGB32);
    const QRgb key = KeyColour(image);
    int bandTop = 0;
    Spans band = RowSpans(image, 0, key);
    auto flush = [&](int bandBottom) {
        for (const auto& [left, right] : band)
            rects.append(QRect(QPoint(left, bandTop), QPoint(right - 1, bandBottom - 1)));
    };
    for (int y = 1; y < image.height(); ++y) {
        Spans row = RowSpans(image, y, key);
        if (row != band) {
            flush(y);
            band = std::move(row);
            bandTop = y;
        }
    }
    flush(image.height());
    return rects;
}

namespace {

void Put32(QByteArray& out, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

qint32 Get32(const char* at) {
    return qFromLittleEndian<qint32>(at);
}

void PutRect(QByteArray& out, const QRect& r) {
    Put32(out, r.left());
    Put32(out, r.top());
    Put32(out, r.right() + 1);
    Put32(out, r.bottom() + 1);
}

} // namespace

QByteArray StoreShape(const QVector<QRect>& rects) {
    QRect bounds;
    for (const QRect& r : rects)
        bounds = bounds.united(r);
    QByteArray data;
    Put32(data, 32);
    Put32(data, 1);
    Put32(data, qint32(rects.size()));
    Put32(data, qint32(rects.size() * 16));
    PutRect(data, bounds.isNull() ? QRect(0, 0, 0, 0) : bounds);
    for (const QRect& r : rects)
        PutRect(data, r);
    QByteArray stored;
    Put32(stored, qint32(data.size()));
    return stored + data;
}

QVector<QRect> LoadShape(const QByteArray& stored) {
    QVector<QRect> rects;
    if (stored.size() < 4 + 32)
        return rects;
    const char* p = stored.constData();
    const qint32 size = Get32(p);
    const qint32 header = Get32(p + 4);
    const qint32 count = Get32(p + 12);
    if (header != 32 || count < 0 || size != 32 + 16 * count || stored.size() < 4 + size)
        return rects;
    const char* r = p + 4 + 32;
    for (qint32 i = 0; i < count; ++i, r += 16) {
        const qint32 left = Get32(r), top = Get32(r + 4), right = Get32(r + 8),
                     bottom = Get32(r + 12);
        if (right > left && bottom > top)
            rects.append(QRect(left, top, right - left, bottom - top));
    }
    return rects;
}

QRegion RegionOf(const QVector<QRect>& rects) {
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

} // namespace Toolkit
