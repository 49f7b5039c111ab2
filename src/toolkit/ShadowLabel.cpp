/*
 * Draws lines of text with a black shadow one pixel right and below, and keeps the widget's size
 * fitted to them. A new caption or font leads to AdjustBounds, the font by way of changeEvent,
 * while colour and alignment just repaint. Sizing and painting share the same line splitting and
 * font metrics, and must stay in step or text would be cut off.
 */
#include "ShadowLabel.h"

#include "Fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

namespace Toolkit {
namespace {

constexpr int ShadowSize = 1;

} // namespace

TShadowLabel::TShadowLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    SetDialogStyle();
}

void TShadowLabel::SetDialogStyle() {
    setFont(ResolvedFont(QStringLiteral("Arial"), 13, true));
    FColour = QColor(240, 251, 255);
    update();
}

void TShadowLabel::SetNumberStyle() {
    // This comes first because it sets the font and colour anew and would undo the two calls
    // below.
    SetDialogStyle();
    SetPixelSize(21);
    SetColour(QColor(255, 255, 0));
}

void TShadowLabel::SetCaption(const QString& caption) {
    if (FCaption == caption)
        return;
    FCaption = caption;
    AdjustBounds();
    update();
}

QStringList TShadowLabel::Lines() const {
    // The pair stands first in the pattern, so a Windows line end counts as one break, not two. An
    // empty caption still gives one empty line and thus one line's height.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return FCaption.split(lineBreak);
}

void TShadowLabel::SetAlignment(Qt::Alignment alignment) {
    FAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TShadowLabel::SetColour(const QColor& colour) {
    FColour = colour;
    update();
}

void TShadowLabel::SetPixelSize(int pixels) {
    QFont sized = font();
    sized.setPixelSize(pixels);
    setFont(sized);
}

void TShadowLabel::AdjustBounds() {
    const QFontMetrics metrics(font());
    const QStringList lines = Lines();
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QSize size(widest + ShadowSize, int(lines.size()) * metrics.height() + ShadowSize);
    const QRect old = geometry();
    // Right-aligned text keeps its right edge: at x 100 and width 50, a new width of 30 moves it
    // to x 120. Other alignments keep the left edge.
    if (FAlignment & Qt::AlignRight)
        setGeometry(old.x() + old.width() - size.width(), old.y(), size.width(), size.height());
    else
        setGeometry(old.x(), old.y(), size.width(), size.height());
}

void TShadowLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

void TShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The shadow's column is left out, so right-aligned text ends one pixel before the edge and
    // its shadow still fits.
    const int lineWidth = width() - ShadowSize;
    int top = 0;
    for (const QString& line : Lines()) {
        const int advance = metrics.horizontalAdvance(line);
        int left = 0;
        if (FAlignment & Qt::AlignRight)
            left = lineWidth - advance;
        else if (FAlignment & Qt::AlignHCenter)
            left = (lineWidth - advance) / 2;
        const int baseline = top + metrics.ascent();
        // The shadow goes first, so the text covers it where they overlap.
        painter.setPen(Qt::black);
        painter.drawText(left + ShadowSize, baseline + ShadowSize, line);
        painter.setPen(FColour);
        painter.drawText(left, baseline, line);
        top += metrics.height();
    }
}

void TShadowLabel::mousePressEvent(QMouseEvent* event) {
    // Taken here, so a press on the text never reaches the skin beneath.
    event->accept();
}

} // namespace Toolkit
