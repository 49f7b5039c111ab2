// The three boards a grown-up chooses from: the felt in its wooden frame with the
// cards laid out as the game deals them, smallest board first.
#include "artgen.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize BoardSize(66, 56);

QImage Board(int rows, int columns, int ratio) {
    QImage picture(BoardSize * ratio, QImage::Format_RGB32);
    picture.fill(qRgb(120, 78, 38));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(ratio, ratio);
    // The frame: light wood with a darker inner edge, as round the main board.
    const QRectF frame(0.5, 0.5, BoardSize.width() - 1.0, BoardSize.height() - 1.0);
    QLinearGradient wood(frame.topLeft(), frame.bottomRight());
    wood.setColorAt(0, QColor(244, 214, 160));
    wood.setColorAt(1, QColor(200, 146, 84));
    p.setPen(QPen(QColor(120, 78, 38), 1.0));
    p.setBrush(wood);
    p.drawRoundedRect(frame, 4, 4);
    const QRectF felt(3.5, 3.5, BoardSize.width() - 7.0, BoardSize.height() - 7.0);
    QRadialGradient cloth(felt.center(), felt.width() * 0.7);
    cloth.setColorAt(0, QColor(40, 132, 76));
    cloth.setColorAt(1, QColor(22, 92, 52));
    p.setPen(QPen(QColor(26, 70, 40), 0.8));
    p.setBrush(cloth);
    p.drawRoundedRect(felt, 2, 2);
    // The cards keep the game's proportions (74 x 86 with 4 between) and fill the felt.
    const qreal inner = 2.5;
    const QRectF area = felt.adjusted(inner, inner, -inner, -inner);
    const qreal scale =
        std::min(area.width() / (78.0 * columns - 4), area.height() / (90.0 * rows - 4));
    const qreal w = 74 * scale, h = 86 * scale, gap = 4 * scale;
    const qreal left = area.center().x() - (columns * (w + gap) - gap) / 2;
    const qreal top = area.center().y() - (rows * (h + gap) - gap) / 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRectF card(left + c * (w + gap), top + r * (h + gap), w, h);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 40, 16, 90));
            p.drawRoundedRect(card.translated(0.4, 0.5), w * 0.12, w * 0.12);
            p.setBrush(QColor(250, 244, 222));
            p.drawRoundedRect(card, w * 0.12, w * 0.12);
            // The back's tree, in the middle of each card.
            p.setBrush(QColor(128, 172, 110));
            p.drawEllipse(card.center() - QPointF(0, h * 0.08), w * 0.26, w * 0.26);
            p.setBrush(QColor(150, 112, 70));
            p.drawRect(QRectF(card.center().x() - w * 0.05, card.center().y() + h * 0.08, w * 0.1,
                              h * 0.18));
        }
    p.end();
    return picture.convertToFormat(QImage::Format_RGB888);
}

} // namespace

void RenderBoards(const ArtContext& ctx) {
    SaveBmp24(ctx, QStringLiteral("settings/2.bmp"), Board(3, 4, ctx.Ratio));
    SaveBmp24(ctx, QStringLiteral("settings/3.bmp"), Board(4, 6, ctx.Ratio));
    SaveBmp24(ctx, QStringLiteral("settings/4.bmp"), Board(6, 8, ctx.Ratio));
}
