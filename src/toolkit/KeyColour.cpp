/*
 * Treats the colour of a picture's bottom-left pixel as absent, both when drawing and when cutting
 * windows to shape. For drawing, PicturePixmap keys out and resizes a picture for one pixel ratio,
 * keeps small results in the pixmap cache, and DrawPicture puts the result on the painter. For
 * outlines, ShapeRects turns the remaining pixels into rectangles, which can be stored as bytes
 * and read back, made into a region, or sent to the X server in device pixels.
 */
#include "KeyColour.h"

#include "BitmapList.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QtEndian>
#include <cmath>
#include <vector>
#include <xcb/shape.h>

namespace Toolkit {

// A null picture gives 0, the same value as black, so a caller that must tell them apart tests for
// null itself. The alpha byte is dropped, so pixels must be masked likewise before they are
// compared with the result.
QRgb KeyColour(const QImage& picture) {
    if (picture.isNull())
        return 0;
    return picture.pixel(0, picture.height() - 1) & 0xFFFFFF;
}

namespace {

// Made here in the form a pixmap keeps, pixel by pixel: Qt's own conversions of large
// pictures start threads of a pool that then idle for half a minute.
QImage KeyedOut(const QImage& picture) {
    const QRgb keyColour = KeyColour(picture);
    const QImage in = picture.format() == QImage::Format_RGB32
                          ? picture
                          : picture.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // A premultiplied pixel of alpha 0 has no colour either, so key pixels become plain 0. The
        // others get alpha 255, at which premultiplied and straight colours are the same.
        for (int x = 0; x < out.width(); ++x)
            line[x] = (from[x] & 0xFFFFFF) == keyColour ? 0 : from[x] | 0xFF000000;
    }
    return out;
}

// The colours of a resized keyed-out picture as they are where it is opaque, so its
// edge shows no blend with the key colour. Where nothing of the picture reached it
// stays transparent with `holes`, else takes a neighbour's colour or the key colour.
QImage Opaque(const QImage& resized, QRgb key, bool holes) {
    // Straight alpha restores the colour that premultiplying darkened: a half-covered red edge
    // pixel 0x80800000 becomes 0x80FF0000, and forcing its alpha to 255 then gives pure red.
    const QImage straight = resized.convertToFormat(QImage::Format_ARGB32);
    QImage out(straight.size(), QImage::Format_ARGB32);
    const int w = straight.width(), h = straight.height();
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = in[x];
            if (qAlpha(c) == 0 && holes) {
                line[x] = 0;
                continue;
            }
            if (qAlpha(c) == 0) {
                c = key;
                // Neighbours are tried left, right, above, below, and read from the input rather
                // than from `out`, so colour spreads by one pixel at most and does not depend on
                // the scan order.
                for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                    const int nx = x + d.x(), ny = y + d.y();
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && qAlpha(straight.pixel(nx, ny))) {
                        c = straight.pixel(nx, ny);
                        break;
                    }
                }
            }
            line[x] = c | 0xFF000000;
        }
    }
    return holes ? out : out.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QPixmap TransparentPixmap(const QImage& picture) {
    if (picture.isNull())
        return {};
    // The cache key of an image changes when its pixels are modified, so an altered picture does
    // not find the old pixmap.
    const QString key = QStringLiteral("tk-key-%1").arg(picture.cacheKey());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap pixmap = QPixmap::fromImage(KeyedOut(picture));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap PicturePixmap(const QImage& picture, bool transparent, qreal ratio) {
    const QImage sharp = ratio > 1 ? SharpPicture(picture) : QImage();
    // This pixmap keeps a ratio of 1 even on a denser screen, which leaves the enlarging to the
    // painter.
    if (sharp.isNull())
        return transparent ? TransparentPixmap(picture) : QPixmap::fromImage(picture);
    const QString key = QStringLiteral("tk-sharp-%1-%2-%3")
                            .arg(sharp.cacheKey())
                            .arg(transparent ? 1 : 0)
                            .arg(ratio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // Rounded to whole device pixels: a width of 25 at ratio 1.5 is 37.5 and becomes 38, slightly
    // more than the logical width.
    const QSize device(int(std::lround(picture.width() * ratio)),
                       int(std::lround(picture.height() * ratio)));
    // A skin's key colour lies outside its shape: resized, it must not tint the edge,
    // and drawn transparently its edge stays opaque within the window's outline.
    const bool shaped = device != sharp.size() && !picture.text(SharpShapeKey).isEmpty();
    // The key colour goes first, so resizing blends nothing with it.
    QImage drawn = transparent || shaped ? KeyedOut(sharp) : sharp;
    // Smooth scaling averages pixels, and in premultiplied form a transparent one adds no colour
    // to the average. A copy that already has the device's size skips this and keeps its pixels
    // exactly.
    if (device != drawn.size())
        drawn = drawn
                    .convertToFormat(transparent || shaped ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32)
                    .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (shaped)
        drawn = Opaque(drawn, KeyColour(sharp), transparent);
    QPixmap pixmap = QPixmap::fromImage(drawn);
    pixmap.setDevicePixelRatio(ratio);
    // Large pictures (skins) are held by their one control, not here.
    if (picture.width() * picture.height() <= 100 * 100)
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void DrawPicture(QPainter& painter, QPointF at, const QImage& picture, const QPixmap& drawn) {
    if (drawn.isNull())
        return;
    const qreal ratio = drawn.devicePixelRatio();
    // Qt hands a large blit to threads of its pool, which then idle for half a minute: a
    // skin copied pixel for pixel goes in bands small enough to stay on this thread.
    constexpr int Band = 32;
    const QPaintDevice* device = painter.device();
    if (device && device->devicePixelRatioF() == ratio && ratio == std::floor(ratio) &&
        picture.height() > Band && picture.width() * picture.height() > 100 * 100) {
        const int r = int(ratio);
        // At ratio 2 a picture of 70 rows goes as 32, 32 and 6 rows, taken from the pixmap's rows
        // 0, 64 and 128 on. The ratio must be whole for these integer offsets to be exact.
        for (int y = 0; y < picture.height(); y += Band) {
            const int rows = std::min(Band, picture.height() - y);
            painter.drawPixmap(QRectF(at + QPointF(0, y), QSizeF(picture.width(), rows)), drawn,
                               QRectF(0, y * r, drawn.width(), rows * r));
        }
        return;
    }
    if (ratio == 1) {
        painter.drawPixmap(at, drawn);
        return;
    }
    // Sized in logical pixels, whatever rounding gave the copy's device size.
    painter.drawPixmap(QRectF(at, QSizeF(picture.size())), drawn, QRectF(drawn.rect()));
}

namespace {

using Spans = QVector<QPair<int, int>>; // first column, one past the last

// The runs of non-key pixels in one row, from left to right. With K for the key colour, the row K
// K A A K A gives {2, 4} and {5, 6}; a row of key pixels alone gives an empty list.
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
    // Turns the open band into rectangles ending above bandBottom. QRect's corner form includes
    // both corners, hence the subtractions: run {2, 5} over rows 0 to 2 is flushed with 3 and
    // gives corners (2, 0) and (4, 2), 3 by 3 pixels.
    auto flush = [&](int bandBottom) {
        for (const auto& [left, right] : band)
            rects.append(QRect(QPoint(left, bandTop), QPoint(right - 1, bandBottom - 1)));
    };
    for (int y = 1; y < image.height(); ++y) {
        Spans row = RowSpans(image, y, key);
        // The lists are compared whole, so one changed run closes the band for all its runs. A
        // band of key rows has no runs and adds no rectangles.
        if (row != band) {
            flush(y);
            band = std::move(row);
            bandTop = y;
        }
    }
    // The last band has no differing row after it to close it.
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

// Right and bottom are stored as one past the last pixel, while QRect's own right() and bottom()
// are the last pixel itself.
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
    // The count leaves out its own 4 bytes: two rectangles give 32 + 2 * 16 = 64, and 68 bytes in
    // all.
    Put32(stored, qint32(data.size()));
    return stored + data;
}

QVector<QRect> LoadShape(const QByteArray& stored) {
    QVector<QRect> rects;
    // The count and the header must be there before their fields are read.
    if (stored.size() < 4 + 32)
        return rects;
    const char* p = stored.constData();
    const qint32 size = Get32(p);
    const qint32 header = Get32(p + 4);
    const qint32 count = Get32(p + 12);
    // The byte count must agree with the number of rectangles, while bytes beyond it are ignored.
    // The bounding rectangle is not compared with the rectangles.
    if (header != 32 || count < 0 || size != 32 + 16 * count || stored.size() < 4 + size)
        return rects;
    const char* r = p + 4 + 32;
    for (qint32 i = 0; i < count; ++i, r += 16) {
        const qint32 left = Get32(r), top = Get32(r + 4), right = Get32(r + 8),
                     bottom = Get32(r + 12);
        // An empty or inverted rectangle is dropped by itself; the rest still load.
        if (right > left && bottom > top)
            rects.append(QRect(left, top, right - left, bottom - top));
    }
    return rects;
}

// setRects does not sort or merge: the rectangles must not overlap, must run by top then left, and
// those with the same top must have the same height. ShapeRects delivers them so.
QRegion RegionOf(const QVector<QRect>& rects) {
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

bool SetDeviceShape(QWidget* window, const QVector<QRect>& rects, int ratio) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The created state is tested before winId() is called below, because winId() would itself
    // create the native window.
    if (!x11 || rects.isEmpty() || !window->isWindow() ||
        !window->testAttribute(Qt::WA_WState_Created))
        return false;
    // From picture pixels to device pixels: a picture at ratio 2 on a window at 1.5 gives 0.75, so
    // column 5 lands on 3.75 and rounds to 4.
    const qreal k = window->devicePixelRatioF() / ratio;
    auto at = [k](int v) { return int(std::lround(v * k)); };
    std::vector<xcb_rectangle_t> device;
    device.reserve(size_t(rects.size()));
    for (const QRect& r : rects) {
        // Edges are rounded, not widths, so rectangles that touch in the picture still share an
        // edge here and no gap opens between them. One thinner than a device pixel may round to
        // nothing and is left out.
        const int left = at(r.left()), top = at(r.top());
        const int right = at(r.right() + 1), bottom = at(r.bottom() + 1);
        if (right > left && bottom > top)
            device.push_back(
                {qint16(left), qint16(top), quint16(right - left), quint16(bottom - top)});
    }
    xcb_connection_t* connection = x11->connection();
    // SET replaces any earlier bounding shape instead of adding to it.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, xcb_window_t(window->winId()), 0, 0,
                         quint32(device.size()), device.data());
    // Requests wait in a buffer until flushed. No reply is checked, so true means that the shape
    // was sent, not that the server accepted it.
    xcb_flush(connection);
    return true;
}

} // namespace Toolkit
