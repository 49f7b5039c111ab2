#include "artgen.h"

void RenderBacks(const ArtContext& ctx) {
    for (int i = 0; i < 3; ++i) {
        QImage card(74, 86, QImage::Format_RGB32);
        card.fill(qRgb(200, 180, 140));
        CutCardCorners(card);
        SaveBmp24(ctx, QStringLiteral("hatlapok/%1.bmp").arg(i), card);
    }
}
