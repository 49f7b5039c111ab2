/*
 * Paints a glyph over a face and turns mouse events into click and hover signals. A press inside
 * sets the held state, which shifts the glyph; the release clears it and clicks if the pointer is
 * still inside. Moves and leaves share one flag, so an exit is reported once.
 */
#include "SmallButton.h"

#include "Application.h"
#include "KeyColour.h"

#include <QMouseEvent>
#include <QPainter>

namespace Toolkit {

TSmallButton::TSmallButton(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, moves would arrive only while a button is down, and hovering would emit
    // nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TSmallButton::SetFace(const QImage& face) {
    FFace = face;
    FFaceDrawn = PicturePixmap(face, true, devicePixelRatioF());
    resize(face.size());
    update();
}

void TSmallButton::SetGlyph(const QImage& glyph) {
    // The cheap key comparison comes first; pixels are compared only when the keys differ. An
    // owner can so set the same glyph on every PointerMoved without a repaint.
    if (glyph.cacheKey() == FGlyph.cacheKey() || glyph == FGlyph)
        return;
    FGlyph = glyph;
    FGlyphDrawn = PicturePixmap(glyph, true, devicePixelRatioF());
    repaint();
}

void TSmallButton::SetHeld(bool held) {
    if (FHeld == held)
        return;
    FHeld = held;
    repaint();
}

void TSmallButton::paintEvent(QPaintEvent*) {
    // On a screen of another density the pictures' sharp copies are drawn.
    if (FDrawnRatio != devicePixelRatioF()) {
        // The ratio starts at 0, so the first paint makes both pixmaps.
        FDrawnRatio = devicePixelRatioF();
        FFaceDrawn = PicturePixmap(FFace, true, FDrawnRatio);
        FGlyphDrawn = PicturePixmap(FGlyph, true, FDrawnRatio);
    }
    QPainter painter(this);
    DrawPicture(painter, QPointF(0, 0), FFace, FFaceDrawn);
    const int shift = FHeld ? 1 : 0;
    DrawPicture(painter, QPointF(shift, shift), FGlyph, FGlyphDrawn);
}

void TSmallButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        SetHeld(true);
}

void TSmallButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !FHeld)
        return;
    // Raised and repainted before the handler runs, so a slow handler does not leave the glyph
    // looking pressed.
    SetHeld(false);
    if (rect().contains(event->position().toPoint()))
        RunHandler([this] { emit Clicked(); });
}

void TSmallButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // While held the button keeps the pointer, so moves outside the square arrive too.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside) {
        FInside = true;
        emit PointerMoved();
    } else if (FInside) {
        FInside = false;
        emit PointerLeft();
    }
}

void TSmallButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // A drag to the outside has already cleared the flag in mouseMoveEvent; then no second signal
    // follows.
    if (FInside) {
        FInside = false;
        emit PointerLeft();
    }
}

} // namespace Toolkit
