/*
 * Keeps the last state handed to Show and paints both rows from it, so nothing is drawn until the
 * paint event that update() asks for. Names, pictures and scores are copied in, while the digit
 * glyphs are only referenced and must outlive the widget. ScoreAt anchors both the name and the
 * digits of a row, which keeps the two aligned.
 */
#include "ScoreBoard.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

TScoreBoard::TScoreBoard(QWidget* parent, const Toolkit::BitmapList& digits)
    : QWidget(parent), FDigits(digits) {
    setObjectName(QStringLiteral("ScoreBoard"));
    setGeometry(Place);
}

QColor TScoreBoard::ColourOf(int player) {
    // Orange and blue: told apart by every kind of colour vision.
    return player == 0 ? QColor(240, 130, 20) : QColor(40, 110, 230);
}

void TScoreBoard::Show(const std::array<TPlayer, 2>& players, int turn, const QString& turnText) {
    // Compared before the fields are overwritten. A new score alone is no turn change and raises
    // no alert; the first call for player 0 or 1 counts as one, because FTurn starts at -1.
    const bool turnChanged = turn != FTurn || turnText != FTurnText;
    FPlayers = players;
    FTurn = turn;
    FTurnText = turnText;
    // One substitution for all, so a name with a "%" in it stays as it was typed.
    setAccessibleName(QStringLiteral("%1. %2: %3, %4: %5")
                          .arg(turnText, players[0].Name, QString::number(players[0].Score),
                               players[1].Name, QString::number(players[1].Score)));
    update();
    if (turnChanged && isVisible() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

namespace {

// On a dense screen, the picture's copy at twice the density where there is one.
const QImage& Sharpest(const QImage& picture, qreal ratio, QImage& sharp) {
    // The result may refer to sharp, so it holds only until the next call with the same buffer;
    // the painting code draws it before asking again.
    if (ratio > 1)
        sharp = Toolkit::SharpPicture(picture);
    return ratio > 1 && !sharp.isNull() ? sharp : picture;
}

} // namespace

void TScoreBoard::paintEvent(QPaintEvent*) {
    QImage sharp;
    const qreal ratio = devicePixelRatioF();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i) {
        const TPlayer& player = FPlayers[size_t(i)];
        // Rows start at y 2 and 43 and are 37 high, so the second ends at 80, within the board's
        // 82.
        const QRectF row(2, 2 + i * 41, width() - 4, 37);
        const bool lit = i == FTurn;
        const QColor colour = ColourOf(i);
        p.setPen(lit ? QPen(Qt::white, 2) : QPen(colour.darker(160), 1));
        p.setBrush(lit ? colour : QColor(70, 40, 18));
        p.drawRoundedRect(row, 7, 7);

        const QRectF disc(row.left() + 2, row.center().y() - 13, 26, 26);
        if (!player.Picture.isNull()) {
            QPainterPath clip;
            clip.addEllipse(disc);
            p.save();
            p.setClipPath(clip);
            const QImage& pic = Sharpest(player.Picture, ratio, sharp);
            // The creature without the name strip below it.
            const QRectF source(0, 0, pic.width(), pic.height() * 0.78);
            // The largest square in the middle of the source: a 100 by 100 picture gives a source
            // of 100 by 78 and a square of 78 starting at x 11, y 0.
            const qreal side = std::min(source.width(), source.height());
            p.drawImage(
                disc, pic,
                QRectF(source.center().x() - side / 2, source.center().y() - side / 2, side, side));
            // The clip is lifted before the ring is drawn; otherwise the outer half of its 2 pixel
            // line would be cut off.
            p.restore();
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(disc);
        } else {
            p.setPen(QPen(Qt::white, 2));
            // A lit row already has the player's colour, so the disc is darkened to stand out.
            p.setBrush(lit ? colour.darker(130) : colour);
            p.drawEllipse(disc);
            QFont initial(QStringLiteral("Arial"));
            initial.setPixelSize(15);
            initial.setBold(true);
            p.setFont(initial);
            p.drawText(disc, Qt::AlignCenter, player.Name.left(1).toUpper());
        }

        const QRectF text(ScoreAt(i).x(), row.top(), row.right() - ScoreAt(i).x() - 2, 14);
        QFont nameFont(QStringLiteral("Arial"));
        nameFont.setPixelSize(11);
        nameFont.setBold(true);
        p.setFont(nameFont);
        p.setPen(lit ? Qt::white : QColor(235, 215, 180));
        const QString name =
            QFontMetrics(nameFont).elidedText(player.Name, Qt::ElideRight, int(text.width()));
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
        // The score in the glyphs of the score display, leading zeros shown.
        const qint32 score = std::clamp(player.Score, 0, 999);
        // A score of 47 gives 0, 4 and 7; one out of range shows as 000 or 999.
        const qint32 parts[3] = {score / 100, (score % 100) / 10, score % 10};
        for (int k = 0; k < 3; ++k)
            if (parts[k] < FDigits.Count())
                p.drawImage(QRect(ScoreAt(i) + QPoint(18 * k, 0), QSize(16, 20)),
                            Sharpest(FDigits.Item(parts[k]), ratio, sharp));
    }
}
