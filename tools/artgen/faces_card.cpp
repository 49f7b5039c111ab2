#include "faces_card.h"
#include "artgen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Roughly the board's wood: the colour the rounded edge is blended against.
constexpr QRgb Wood = qRgb(205, 160, 100);
// This radius puts the curve through the cut corner pixels most closely.
constexpr qreal CornerRadius = 7.5;

QPainterPath Rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

} // namespace

QRectF CardInner() {
    return QRectF(2, 2, CardWidth - 4, CardHeight - 4);
}

void ScaleTo(QPainter& p, int ratio) {
    if (ratio != 1)
        p.scale(ratio, ratio);
}

QImage NewCardPanel(QRgb panel, int ratio) {
    QImage card(CardWidth * ratio, CardHeight * ratio, QImage::Format_RGB32);
    card.fill(Wood);
    QPainter p(&card);
    ScaleTo(p, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF outer(0, 0, CardWidth, CardHeight);
    QLinearGradient edge(outer.topLeft(), outer.bottomRight());
    edge.setColorAt(0, QColor(196, 178, 136));
    edge.setColorAt(1, QColor(142, 120, 80));
    p.setBrush(edge);
    p.drawPath(Rounded(outer, CornerRadius));
    // Shade first, then the highlight one pixel short of it: light top-left, dark bottom-right.
    p.setBrush(QColor(214, 200, 164));
    p.drawPath(Rounded(outer.adjusted(1, 1, -1, -1), CornerRadius - 1));
    p.setBrush(QColor(255, 253, 246));
    p.drawPath(Rounded(outer.adjusted(1, 1, -2, -2), CornerRadius - 1));
    p.setBrush(QColor(panel));
    p.drawPath(Rounded(CardInner(), CornerRadius - 2));
    return card;
}

void FinishCard(QImage& card, int ratio) {
    for (int y = 0; y < card.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < card.width(); ++x)
            if ((line[x] & 0xffffff) == (Magenta & 0xffffff))
                line[x] = qRgb(254, 0, 255);
    }
    CutCardCorners(card, ratio);
}
