#include "artgen.h"
#include "skins_art.h"

void RenderSkins(const ArtContext& ctx) {
    SaveBmp24(ctx, QStringLiteral("skins/main.bmp"), Skins::PaintMainSkin(ctx.Ratio));
    const Skins::DialogSkins dialogs = Skins::PaintDialogSkins(ctx);
    SaveBmp24(ctx, QStringLiteral("skins/pause.bmp"), dialogs.Pause);
    SaveBmp24(ctx, QStringLiteral("skins/info.bmp"), dialogs.Info);
    SaveBmp24(ctx, QStringLiteral("skins/question.bmp"), dialogs.Question);
    SaveBmp24(ctx, QStringLiteral("skins/scores.bmp"), dialogs.Scores);
    SaveBmp24(ctx, QStringLiteral("skins/about.bmp"), dialogs.About);
    SaveBmp24(ctx, QStringLiteral("skins/settings.bmp"), dialogs.Settings);
    SaveBmp24(ctx, QStringLiteral("hatlapok/3.bmp"),
              LoadOutput(ctx, QStringLiteral("skins/pause.bmp")));
}
