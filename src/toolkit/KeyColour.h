#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QVector>

namespace Toolkit {

// The colour a picture leaves out: that of its bottom-left pixel (RGB only).
QRgb KeyColour(const QImage& picture);

// The picture with every pixel of its key colour fully transparent.
// Copies of one picture share the result.
QPixmap TransparentPixmap(const QImage& picture);

// The visible part of a skin: one rectangle per run of non-key pixels, rows
// with identical runs joined into bands, sorted by top then left.
QVector<QRect> ShapeRects(const QImage& skin);

// The stored form of a shape: a 32-bit byte count, then region data (a 32-byte
// header with the bounding rectangle, then the rectangles), little-endian.
QByteArray StoreShape(const QVector<QRect>& rects);
// Reads a stored shape back; an empty or damaged one gives no rectangles.
QVector<QRect> LoadShape(const QByteArray& stored);

QRegion RegionOf(const QVector<QRect>& rects);

} // namespace Toolkit
