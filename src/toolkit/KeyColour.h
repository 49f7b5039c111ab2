#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QVector>
#include <QWidget>

namespace Toolkit {

// The colour a picture leaves out: that of its bottom-left pixel (RGB only).
QRgb KeyColour(const QImage& picture);

// The picture with every pixel of its key colour fully transparent.
// Copies of one picture share the result.
QPixmap TransparentPixmap(const QImage& picture);

// The picture as drawn on a device of the given pixel ratio, its key colour
// left out when transparent. At ratio 1, or for a picture without a copy at
// twice the density, the picture itself; otherwise that copy, smoothly resized
// to the device's pixels unless the ratio is 2. Its own ratio is set so that it
// covers the picture's size in logical pixels.
QPixmap PicturePixmap(const QImage& picture, bool transparent, qreal ratio);
// Draws a pixmap made by PicturePixmap over the picture's logical size at `at`.
void DrawPicture(QPainter& painter, QPointF at, const QImage& picture, const QPixmap& drawn);

// The visible part of a skin: one rectangle per run of non-key pixels, rows
// with identical runs joined into bands, sorted by top then left.
QVector<QRect> ShapeRects(const QImage& skin);

// The stored form of a shape: a 32-bit byte count, then region data (a 32-byte
// header with the bounding rectangle, then the rectangles), little-endian.
QByteArray StoreShape(const QVector<QRect>& rects);
// Reads a stored shape back; an empty or damaged one gives no rectangles.
QVector<QRect> LoadShape(const QByteArray& stored);

QRegion RegionOf(const QVector<QRect>& rects);

// The text key of a skin that names the stored shape of its copy at twice the density.
inline constexpr QLatin1StringView SharpShapeKey("tumbalo-2x-shape");

// Cuts a top-level window to rectangles given in the pixels of a picture drawn at
// `ratio`, resized to the window's own pixel ratio, so that its outline steps by
// single device pixels where Qt would scale a logical shape in whole steps. Only
// on X11, and only once the window exists; false where it does nothing.
bool SetDeviceShape(QWidget* window, const QVector<QRect>& rects, int ratio);

} // namespace Toolkit
