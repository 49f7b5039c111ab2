#include "artgen.h"

#include <QPainter>

void RenderFaces(const ArtContext& ctx) {
    for (int i = 0; i < 25; ++i) {
        QImage card(74, 86, QImage::Format_RGB32);
        card.fill(Cream);
        QPainter p(&card);
        p.setPen(QColor(64, 55, 19));
        p.drawText(card.rect(), Qt::AlignCenter, QString::number(i));
        p.end();
        CutCardCorners(card);
        SaveBmp24(ctx, QStringLiteral("kepek/%1.bmp").arg(i, 2, 10, QLatin1Char('0')), card);
    }
}
