/*
 * Writes the finished window skins as bitmaps at the context's ratio, plus strips of bare wood for
 * the skins whose words can change. Each strip is cut from a second, wordless painting of the same
 * skin, at the rectangles SkinWords lists. The last step reads the saved pause skin back, so it
 * depends on the earlier saves.
 */
#include "artgen.h"
#include "skins_art.h"

#include "media/SkinWords.h"

#include <QPainter>

namespace {

// The bare wood under each of a skin's words, side by side.
QImage BareStrip(const QImage& bare, TWordedSkin skin, int ratio) {
    const QList<TSkinWord> words = SkinWords(skin);
    int width = 0, height = 0;
    for (const TSkinWord& w : words) {
        width += w.Bare.width() * ratio;
        height = std::max(height, w.Bare.height() * ratio);
    }
    QImage strip(width, height, QImage::Format_RGB32);
    // Black stays visible below a word whose rectangle is shorter than the tallest one.
    strip.fill(Qt::black);
    QPainter p(&strip);
    int x = 0;
    for (const TSkinWord& w : words) {
        // Bare is in skin pixels, the picture in device pixels: a 30 x 8 word at (10, 20) is cut
        // at ratio 2 from (20, 40) as 60 x 16.
        const QRect from(w.Bare.topLeft() * ratio, w.Bare.size() * ratio);
        p.drawImage(QPoint(x, 0), bare, from);
        x += from.width();
    }
    return strip;
}

} // namespace

void RenderSkins(const ArtContext& ctx) {
    SaveBmp24(ctx, QStringLiteral("skins/main.bmp"), Skins::PaintMainSkin(ctx.Ratio));
    SaveBmp24(ctx, QStringLiteral("skins/main-bare.bmp"),
              BareStrip(Skins::PaintMainSkin(ctx.Ratio, false), TWordedSkin::Main, ctx.Ratio));
    const Skins::DialogSkins dialogs = Skins::PaintDialogSkins(ctx);
    SaveBmp24(ctx, QStringLiteral("skins/pause.bmp"), dialogs.Pause);
    SaveBmp24(ctx, QStringLiteral("skins/info.bmp"), dialogs.Info);
    SaveBmp24(ctx, QStringLiteral("skins/question.bmp"), dialogs.Question);
    SaveBmp24(ctx, QStringLiteral("skins/scores.bmp"), dialogs.Scores);
    SaveBmp24(ctx, QStringLiteral("skins/about.bmp"), dialogs.About);
    SaveBmp24(ctx, QStringLiteral("skins/settings.bmp"), dialogs.Settings);
    SaveBmp24(ctx, QStringLiteral("skins/scores-bare.bmp"),
              BareStrip(dialogs.BareScores, TWordedSkin::Scores, ctx.Ratio));
    SaveBmp24(ctx, QStringLiteral("skins/settings-bare.bmp"),
              BareStrip(dialogs.BareSettings, TWordedSkin::Settings, ctx.Ratio));
    SaveBmp24(ctx, QStringLiteral("hatlapok/3.bmp"),
              LoadOutput(ctx, QStringLiteral("skins/pause.bmp")));
}
