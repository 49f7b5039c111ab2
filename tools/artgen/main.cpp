// artgen OUTDIR ASSETSDIR         renders every picture, skin and shape, at ratios 1 and 2
// artgen --contact-sheet OUTDIR PNG  lays the rendered lists out on one sheet
// artgen --contact-sheet-2x OUTDIR PNG  the same with the copies at twice the density
#include "artgen.h"
#include "toolkit/KeyColour.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

namespace {

// Derives the window shape from the skin bitmap already saved in the output folder, so that skin
// must have been written at the same ratio before this runs.
void WriteShape(const ArtContext& ctx, const QString& skin, const QString& name) {
    const QByteArray stored = Toolkit::StoreShape(Toolkit::ShapeRects(LoadOutput(ctx, skin)));
    QDir().mkpath(ctx.Out + QStringLiteral("/shapes"));
    QSaveFile file(ctx.Out + QLatin1Char('/') + AtRatio(ctx, QStringLiteral("shapes/") + name));
    // The tests run in this order: nothing is written unless the file opened, and commit() puts
    // the new file in place only after a full write, so a failed run leaves an earlier shape as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(stored) != stored.size() || !file.commit())
        Fail(QStringLiteral("cannot write shape %1").arg(name));
}

struct SheetList {
    const char* Name;
    int Count;
    // Width the index is zero-padded to in the file name: 2 turns 7 into 07.
    int Digits;
};

// At ratio 2 the sheet shows the copies at twice the density, laid out as at 1.
int ContactSheet(const QString& out, const QString& png, int ratio) {
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    const SheetList lists[] = {{"kepek", 25, 2},
                               {"hatlapok", 4, 1},
                               {"gombok", 18, 2},
                               {"szamjegyek", 10, 1},
                               {"settings", 5, 1}};
    const QStringList skins = {"main", "pause", "info", "question", "scores", "about", "settings"};
    QImage sheet(1600 * ratio, 2000 * ratio, QImage::Format_RGB32);
    sheet.fill(qRgb(60, 60, 70));
    QPainter p(&sheet);
    if (ratio != 1)
        p.scale(ratio, ratio);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 11, QFont::Bold));
    int y = 10;
    for (const SheetList& list : lists) {
        p.drawText(10, y + 14, QString::fromLatin1(list.Name));
        y += 22;
        int x = 10, rowHeight = 0;
        for (int i = 0; i < list.Count; ++i) {
            const QImage item(QStringLiteral("%1/%2/%3%4.bmp")
                                  .arg(out, QString::fromLatin1(list.Name))
                                  .arg(i, list.Digits, 10, QLatin1Char('0'))
                                  .arg(suffix));
            // Narrow pictures are shown doubled. The limit grows with the ratio, so both sheets
            // choose alike: a width of 36 at ratio 1, or 72 at ratio 2, takes 72 layout pixels
            // either way.
            const int scale = item.width() <= 40 * ratio ? 2 : 1;
            const QSize size = item.size() * scale / ratio;
            if (x + size.width() > 1600 - 10) {
                x = 10;
                y += rowHeight + 20;
                rowHeight = 0;
            }
            p.drawImage(QRect(QPoint(x, y), size), item);
            p.drawText(x, y + size.height() + 14, QString::number(i));
            x += size.width() + 12;
            rowHeight = std::max(rowHeight, size.height());
        }
        y += rowHeight + 28;
    }
    p.drawText(10, y + 14, QStringLiteral("skins"));
    y += 22;
    int x = 10, rowHeight = 0;
    for (const QString& name : skins) {
        const QImage skin(QStringLiteral("%1/skins/%2%3.bmp").arg(out, name, suffix));
        const QSize size = skin.size() / ratio;
        if (x + size.width() > 1600 - 10) {
            x = 10;
            y += rowHeight + 20;
            rowHeight = 0;
        }
        p.drawImage(QRect(QPoint(x, y), size), skin);
        p.drawText(x, y + size.height() + 14, name);
        x += size.width() + 12;
        rowHeight = std::max(rowHeight, size.height());
    }
    y += rowHeight + 24;
    p.end();
    // y counts layout pixels, so it is scaled before the unused bottom is cropped; the minimum
    // keeps the copy inside the sheet if the lists run past its end. The result is the exit code.
    return sheet.copy(0, 0, sheet.width(), std::min(y * ratio, sheet.height())).save(png) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first; offscreen lets the tool draw text without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--contact-sheet"))
        return ContactSheet(args[2], args[3], 1);
    if (args.size() == 4 && args[1] == QLatin1String("--contact-sheet-2x"))
        return ContactSheet(args[2], args[3], 2);
    if (args.size() != 3)
        Fail(QStringLiteral("usage: artgen OUTDIR ASSETSDIR"));
    // Every picture once for ordinary screens and once at twice the density.
    for (int ratio : {1, 2}) {
        // The command line names the output folder first, the context takes the assets folder
        // first.
        const ArtContext ctx{args[2], args[1], ratio};
        RenderFaces(ctx);
        RenderBacks(ctx);
        RenderButtons(ctx);
        RenderBoards(ctx);
        RenderDigits(ctx);
        RenderSkins(ctx);
        // Shapes are read back from saved skins, so RenderSkins has to come before. One skin
        // stands for each outline: info for the three dialogs 180 high, scores for the two 300
        // high.
        WriteShape(ctx, QStringLiteral("skins/main.bmp"), QStringLiteral("main.shape"));
        WriteShape(ctx, QStringLiteral("skins/info.bmp"), QStringLiteral("small.shape"));
        WriteShape(ctx, QStringLiteral("skins/scores.bmp"), QStringLiteral("large.shape"));
        WriteShape(ctx, QStringLiteral("skins/settings.bmp"), QStringLiteral("settings.shape"));
    }
    return 0;
}
