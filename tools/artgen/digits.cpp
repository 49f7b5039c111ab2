#include "artgen.h"

#include <QPainter>

void RenderDigits(const ArtContext& ctx) {
    for (int d = 0; d < 10; ++d) {
        QImage g(16, 20, QImage::Format_RGB32);
        g.fill(Cream);
        QPainter p(&g);
        p.setPen(QColor(100, 140, 60));
        p.drawText(QRect(0, 1, 16, 18), Qt::AlignCenter, QString::number(d));
        p.end();
        SaveBmp24(ctx, QStringLiteral("szamjegyek/%1.bmp").arg(d), g);
    }
}
