// artgen OUTDIR ASSETSDIR         renders every picture, skin and shape, at ratios 1 and 2
// artgen --contact-sheet OUTDIR PNG  lays the rendered lists out on one sheet
#include "artgen.h"
#include "toolkit/KeyColour.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

namespace {

void WriteShape(const ArtContext& ctx, const QString& skin, const QString& name) {
    const QByteArray stored = Toolkit::StoreShape(Toolkit::ShapeRects(LoadOutput(ctx, skin)));
    QDir().mkpath(ctx.Out + QStringLiteral("/shapes"));
    QSaveFile file(ctx.Out + QLatin1Char('/') + AtRatio(ctx, QStringLiteral("shapes/") + name));
    if (!file.open(QIODevice::WriteOnly) || file.write(stored) != stored.size() || !file.commit())
        Fail(QStringLiteral("cannot write shape %1").arg(name));
}

struct SheetList {
    const char* Name;
    int Count;
    int Digits;
};

int ContactSheet(const QString& out, const QString& png) {
    const SheetList lists[] = {
        {"kepek", 25, 2}, {"hatlapok", 4, 1}, {"gombok", 18, 2}, {"szamjegyek", 10, 1}};
    const QStringList skins = {"main", "pause", "info", "question", "scores", "about"};
    QImage sheet(1600, 2000, QImage::Format_RGB32);
    sheet.fill(qRgb(60, 60, 70));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 11, QFont::Bold));
    int y = 10;
    for (const SheetList& list : lists) {
        p.drawText(10, y + 14, QString::fromLatin1(list.Name));
        y += 22;
        int x = 10, rowHeight = 0;
        for (int i = 0; i < list.Count; ++i) {
            const QImage item(QStringLiteral("%1/%2/%3.bmp")
                                  .arg(out, QString::fromLatin1(list.Name))
                                  .arg(i, list.Digits, 10, QLatin1Char('0')));
            const int scale = item.width() <= 40 ? 2 : 1;
            const QSize size = item.size() * scale;
            if (x + size.width() > sheet.width() - 10) {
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
        const QImage skin(QStringLiteral("%1/skins/%2.bmp").arg(out, name));
        if (x + skin.width() > sheet.width() - 10) {
            x = 10;
            y += rowHeight + 20;
            rowHeight = 0;
        }
        p.drawImage(x, y, skin);
        p.drawText(x, y + skin.height() + 14, name);
        x += skin.width() + 12;
        rowHeight = std::max(rowHeight, skin.height());
    }
    y += rowHeight + 24;
    p.end();
    return sheet.copy(0, 0, sheet.width(), std::min(y, sheet.height())).save(png) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--contact-sheet"))
        return ContactSheet(args[2], args[3]);
    if (args.size() != 3)
        Fail(QStringLiteral("usage: artgen OUTDIR ASSETSDIR"));
    // Every picture once for ordinary screens and once at twice the density.
    for (int ratio : {1, 2}) {
        const ArtContext ctx{args[2], args[1], ratio};
        RenderFaces(ctx);
        RenderBacks(ctx);
        RenderButtons(ctx);
        RenderDigits(ctx);
        RenderSkins(ctx);
        WriteShape(ctx, QStringLiteral("skins/main.bmp"), QStringLiteral("main.shape"));
        WriteShape(ctx, QStringLiteral("skins/info.bmp"), QStringLiteral("small.shape"));
        WriteShape(ctx, QStringLiteral("skins/scores.bmp"), QStringLiteral("large.shape"));
    }
    return 0;
}
