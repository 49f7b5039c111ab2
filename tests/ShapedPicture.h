#pragma once

#include <QImage>
#include <QRegion>

// A skin as its window shows it: the picture inside the shape, transparent outside.
inline QImage ShapedPicture(const QImage& picture, const QRegion& shape) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (!shape.contains(QPoint(x, y)))
                out.setPixel(x, y, 0);
    return out;
}
