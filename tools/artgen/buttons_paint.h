#pragma once

// Drawing helpers shared by the button faces and the digit glyphs: everything
// is painted at a multiple of the picture's size and box-filtered down, so
// edges are antialiased exactly and the result does not depend on the
// painter's own edge rules.

#include <QImage>
#include <QPainterPath>
#include <functional>
#include <vector>

namespace ButtonPaint {

// Picture-pixel coordinates of one sample; distance to the shape's edge in
// picture pixels (0 outside or on the edge).
using ShadeFunction = std::function<QRgb(float distance, float x, float y)>;

// A surface of size * scale samples whose painter works in picture pixels.
class Canvas {
public:
    Canvas(QSize size, int scale, QColor background);
    QImage& Samples() { return FSamples; }
    int Scale() const { return FScale; }
    QSize Size() const { return FSize; }
    // The averaged picture, opaque RGB, with ratio pixels for each picture pixel
    // (the scale must divide by the ratio).
    QImage Picture(int ratio = 1) const;

private:
    QSize FSize;
    int FScale;
    QImage FSamples;
};

// Antialiased coverage of the path, one byte per sample.
QImage Coverage(const QPainterPath& path, QSize size, int scale);
// For every sample inside the coverage, its distance to the nearest sample
// outside, in picture pixels.
std::vector<float> InsideDistance(const QImage& coverage, int scale);
// The shape coloured sample by sample, its coverage as alpha (premultiplied).
QImage Shaded(const QPainterPath& path, QSize size, int scale, const ShadeFunction& shade);
// A soft shadow of the shape: its coverage blurred, in one colour.
QImage Shadow(const QPainterPath& path, QSize size, int scale, QColor colour, float blurPixels);
// Draws a layer of samples (same size as the canvas) over the canvas.
void Over(Canvas& canvas, const QImage& layer);

// A stroke of the centre line with a pen of the given width and height, round
// ends and joins: thinner horizontals, as a broad pen draws them.
QPainterPath BroadStroke(const QPainterPath& centreLine, qreal width, qreal height);
// The path with its outer corners rounded off by radius (grown, then merged).
QPainterPath Grown(const QPainterPath& path, qreal radius);

QRgb Mix(QRgb a, QRgb b, float t);
float SmoothStep(float edge0, float edge1, float x);

} // namespace ButtonPaint
