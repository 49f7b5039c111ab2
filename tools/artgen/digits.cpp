// The score and bonus digits: rounded numerals drawn with a broad pen on the
// pixel grid (stems 4 px wide on whole columns, bars 3 px high on whole rows),
// so they stay crisp at 16 x 20, shaded darker towards their edges.
#include "artgen.h"
#include "buttons_paint.h"

using namespace ButtonPaint;

namespace {

constexpr QSize GlyphSize(16, 20);
constexpr int Scale = 16;
constexpr qreal PenWidth = 4.0, PenHeight = 3.0;

// Centre lines in picture pixels. The ink spans columns 1 to 14 and rows 1 to
// 18: stems centred on x = 3 and x = 13, top and bottom bars on y = 2.5 and
// y = 17.5, middle bars on y = 9.5 (the upper counter a little smaller).
QPainterPath CentreLine(int digit) {
    QPainterPath p;
    switch (digit) {
    case 0:
        p.moveTo(3, 8);
        p.cubicTo(3, 4.6, 5.2, 2.5, 8, 2.5);
        p.cubicTo(10.8, 2.5, 13, 4.6, 13, 8);
        p.lineTo(13, 12);
        p.cubicTo(13, 15.4, 10.8, 17.5, 8, 17.5);
        p.cubicTo(5.2, 17.5, 3, 15.4, 3, 12);
        p.closeSubpath();
        break;
    case 1:
        p.moveTo(4.6, 5.8);
        p.lineTo(9, 2.5);
        p.lineTo(9, 17.5);
        p.moveTo(5, 17.5);
        p.lineTo(13, 17.5);
        break;
    case 2:
        p.moveTo(3.3, 6.4);
        p.cubicTo(3.7, 4.0, 5.6, 2.5, 8.1, 2.5);
        p.cubicTo(10.9, 2.5, 13, 4.3, 13, 6.9);
        p.cubicTo(13, 9.4, 11.2, 10.9, 8.8, 12.6);
        p.lineTo(3, 17.5);
        p.lineTo(13, 17.5);
        break;
    case 3:
        p.moveTo(3.4, 5.6);
        p.cubicTo(4.2, 3.6, 6, 2.5, 8.2, 2.5);
        p.cubicTo(10.9, 2.5, 12.7, 4.0, 12.7, 6.1);
        p.cubicTo(12.7, 8.3, 10.9, 9.5, 8.4, 9.5);
        p.lineTo(7, 9.5);
        p.moveTo(8.4, 9.5);
        p.cubicTo(11.2, 9.5, 13, 11.2, 13, 13.5);
        p.cubicTo(13, 16, 10.8, 17.5, 8, 17.5);
        p.cubicTo(5.7, 17.5, 3.9, 16.5, 3.1, 14.5);
        break;
    case 4:
        p.moveTo(11, 17.5);
        p.lineTo(11, 2.5);
        p.moveTo(10.5, 2.5);
        p.lineTo(3, 13.5);
        p.lineTo(13, 13.5);
        break;
    case 5:
        p.moveTo(12.6, 2.5);
        p.lineTo(4.2, 2.5);
        p.lineTo(3.6, 9.0);
        p.cubicTo(5, 8.0, 6.5, 7.6, 8, 7.6);
        p.cubicTo(11, 7.6, 13, 9.7, 13, 12.5);
        p.cubicTo(13, 15.5, 10.8, 17.5, 8, 17.5);
        p.cubicTo(5.6, 17.5, 3.8, 16.4, 3, 14.6);
        break;
    case 6:
    case 9:
        p.moveTo(12.2, 4.4);
        p.cubicTo(11.3, 3.1, 9.9, 2.5, 8.4, 2.5);
        p.cubicTo(4.9, 2.5, 3, 5.8, 3, 11);
        p.lineTo(3, 12.8);
        p.addEllipse(QPointF(8, 12.75), 5, 4.75);
        if (digit == 9)
            p = QTransform(-1, 0, 0, -1, 16, 20).map(p);
        break;
    case 7:
        p.moveTo(3, 2.5);
        p.lineTo(13, 2.5);
        p.cubicTo(10.5, 6, 7.8, 11, 7, 17.5);
        break;
    case 8:
        p.addEllipse(QPointF(8, 6), 4.5, 3.5);
        p.addEllipse(QPointF(8, 13.5), 5, 4);
        break;
    }
    return p;
}

QRgb Shade(float distance, float, float y) {
    const QRgb edge = qRgb(50, 84, 28);
    const QRgb body = Mix(qRgb(128, 172, 78), qRgb(86, 126, 46), (y - 1.0f) / 18.0f);
    return Mix(edge, body, SmoothStep(0.0f, 1.3f, distance));
}

} // namespace

void RenderDigits(const ArtContext& ctx) {
    for (int d = 0; d < 10; ++d) {
        Canvas canvas(GlyphSize, Scale, QColor(Cream));
        const QPainterPath glyph = BroadStroke(CentreLine(d), PenWidth, PenHeight);
        Over(canvas, Shaded(glyph, GlyphSize, Scale, Shade));
        SaveBmp24(ctx, QStringLiteral("szamjegyek/%1.bmp").arg(d), canvas.Picture(ctx.Ratio));
    }
}
