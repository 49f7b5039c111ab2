#include "artgen.h"

#include <QPainter>

void RenderButtons(const ArtContext& ctx) {
    for (int i = 0; i < 18; ++i) {
        const int size = i < 4 ? 20 : 40;
        QImage b(size, size, QImage::Format_RGB32);
        b.fill(i < 4 ? qRgb(154, 110, 30) : Magenta);
        QPainter p(&b);
        p.setBrush(QColor(40, 80, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, size - 4, size - 4);
        p.end();
        SaveBmp24(ctx, QStringLiteral("gombok/%1.bmp").arg(i, 2, 10, QLatin1Char('0')), b);
    }
}
