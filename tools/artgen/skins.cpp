#include "artgen.h"

#include <QPainter>

namespace {

QImage Plain(int w, int h, QRgb key) {
    QImage skin(w, h, QImage::Format_RGB32);
    skin.fill(key);
    QPainter p(&skin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 170, 110));
    p.drawRect(0, 1, w, h - 2);
    return skin;
}

} // namespace

void RenderSkins(const ArtContext& ctx) {
    SaveBmp24(ctx, QStringLiteral("skins/main.bmp"), Plain(760, 564, SkinMagenta));
    for (const char* name : {"pause", "info", "question"})
        SaveBmp24(ctx, QStringLiteral("skins/%1.bmp").arg(QLatin1String(name)),
                  Plain(300, 180, Magenta));
    for (const char* name : {"scores", "about"})
        SaveBmp24(ctx, QStringLiteral("skins/%1.bmp").arg(QLatin1String(name)),
                  Plain(300, 300, SkinMagenta));
    SaveBmp24(ctx, QStringLiteral("hatlapok/3.bmp"),
              LoadOutput(ctx, QStringLiteral("skins/pause.bmp")));
}
