#include "artgen.h"
#include "faces_card.h"
#include "faces_creatures.h"
#include "media/CardWord.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

const QPointF DiscCentre(37, 37);
constexpr qreal DiscRadius = 32;

void PaintDisc(QPainter& p) {
    QRadialGradient sky(DiscCentre + QPointF(-8, -12), DiscRadius * 1.35);
    sky.setColorAt(0, QColor(232, 245, 253));
    sky.setColorAt(0.7, QColor(204, 230, 248));
    sky.setColorAt(1, QColor(178, 213, 240));
    p.setPen(QPen(QColor(150, 190, 225), 1));
    p.setBrush(sky);
    p.drawEllipse(DiscCentre, DiscRadius - 0.5, DiscRadius - 0.5);
}

constexpr int HaloPad = 2;

// A soft dark halo around the creature so white and pale ones still read on the sky;
// it is HaloPad card pixels larger on every side.
QImage Halo(const QImage& art, int alpha, int ratio) {
    const int pad = HaloPad * ratio;
    QImage halo(art.width() + 2 * pad, art.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    QImage mask(halo.size(), QImage::Format_Alpha8);
    mask.fill(0);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            mask.scanLine(y + pad)[x + pad] = uchar(qAlpha(art.pixel(x, y)));
    // Spread by one card pixel, then soften.
    QImage spread(mask.size(), QImage::Format_Alpha8);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            int a = 0, sum = 0, n = 0;
            for (int dy = -ratio; dy <= ratio; ++dy)
                for (int dx = -ratio; dx <= ratio; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= mask.width() || yy >= mask.height())
                        continue;
                    const int m = mask.constScanLine(yy)[xx];
                    a = std::max(a, m);
                    sum += m;
                    ++n;
                }
            spread.scanLine(y)[x] = uchar((a * 2 + sum / n) / 3);
        }
    for (int y = 0; y < halo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(halo.scanLine(y));
        for (int x = 0; x < halo.width(); ++x) {
            const int a = spread.constScanLine(y)[x] * alpha / 255;
            line[x] = qPremultiply(qRgba(30, 55, 95, a));
        }
    }
    return halo;
}

// Drawn in device pixels, so the creature is resampled once, straight to its size.
void PaintCreature(QPainter& p, const QImage& art, const Creature& c, int ratio) {
    const qreal scale = c.Size * ratio / std::max(art.width(), art.height());
    const QSize size(std::max(1, int(std::lround(art.width() * scale))),
                     std::max(1, int(std::lround(art.height() * scale))));
    const QImage small = art.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPointF centre = (DiscCentre + c.Offset) * ratio;
    const QPoint at(int(std::lround(centre.x() - size.width() / 2.0)),
                    int(std::lround(centre.y() - size.height() / 2.0)));
    // The halo sits a card pixel low, so it also reads as a little shadow.
    const int pad = HaloPad * ratio;
    p.save();
    p.resetTransform();
    p.drawImage(at + QPoint(-pad, ratio - pad), Halo(small, c.HaloAlpha, ratio));
    p.drawImage(at, small);
    p.restore();
}

// A four-pointed twinkle, for the unicorn's card.
void Sparkle(QPainter& p, QPointF at, qreal r) {
    QPainterPath star;
    star.moveTo(at + QPointF(0, -r));
    star.quadTo(at, at + QPointF(r, 0));
    star.quadTo(at, at + QPointF(0, r));
    star.quadTo(at, at + QPointF(-r, 0));
    star.quadTo(at, at + QPointF(0, -r));
    p.setPen(QPen(QColor(214, 150, 20), 0.6));
    p.setBrush(QColor(255, 214, 64));
    p.drawPath(star);
}

} // namespace

void RenderFaces(const ArtContext& ctx) {
    for (int i = 0; i < 25; ++i) {
        const Creature& c = CreatureAt(i);
        const int r = ctx.Ratio;
        QImage card = NewCardPanel(Cream, r);
        QPainter p(&card);
        ScaleTo(p, r);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        PaintDisc(p);
        PaintCreature(p, RenderCreature(ctx, c), c, r);
        if (i == 0) {
            Sparkle(p, {40, 6.5}, 3.5);
            Sparkle(p, {13, 61}, 4.5);
            Sparkle(p, {64.5, 10}, 3.5);
            Sparkle(p, {63, 63}, 3.5);
        }
        // The face without its word too, for the word lettered at run time in the cards'
        // language.
        QImage blank = card.copy();
        PaintCardWord(p, QString::fromLatin1(c.Word));
        p.end();
        FinishCard(card, r);
        FinishCard(blank, r);
        const QString name = QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
        SaveBmp24(ctx, QStringLiteral("kepek/") + name, card);
        SaveBmp24(ctx, QStringLiteral("blank/kepek/") + name, blank);
    }
}
