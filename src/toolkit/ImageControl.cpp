/*
 * Paints a picture at a whole-number zoom and turns a left press and release inside it into a
 * click. Changing the picture, transparency or zoom goes through Rebuild, which makes a pixmap for
 * the screen's pixel ratio, and painting reuses that pixmap until the ratio differs. The source
 * picture is kept beside it, since the remake and the drawn size both come from it.
 */
#include "ImageControl.h"

#include "Application.h"
#include "KeyColour.h"

#include <QMouseEvent>
#include <QPainter>

namespace Toolkit {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageControl::SetPicture(const QImage& picture) {
    FPicture = picture;
    Rebuild();
}

void ImageControl::SetTransparent(bool transparent) {
    if (FTransparent == transparent)
        return;
    FTransparent = transparent;
    Rebuild();
}

void ImageControl::SetZoom(int zoom) {
    if (zoom < 1 || zoom == FZoom)
        return;
    FZoom = zoom;
    if (!FPicture.isNull())
        resize(FPicture.size() * FZoom);
    Rebuild();
}

void ImageControl::Rebuild() {
    FDrawnRatio = devicePixelRatioF();
    // Zoom counts as extra density: ratio 1.5 at zoom 2 asks for 3 device pixels to each picture
    // pixel.
    FDrawn = PicturePixmap(FPicture, FTransparent, FDrawnRatio * FZoom);
    update();
}

void ImageControl::Click() {
    emit Clicked();
}

void ImageControl::paintEvent(QPaintEvent*) {
    // Moved to a screen of another density since the picture was set.
    if (FDrawnRatio != devicePixelRatioF())
        FDrawn = PicturePixmap(FPicture, FTransparent, (FDrawnRatio = devicePixelRatioF()) * FZoom);
    if (FDrawn.isNull())
        return;
    QPainter painter(this);
    if (FZoom == 1) {
        DrawPicture(painter, QPointF(0, 0), FPicture, FDrawn);
        return;
    }
    // Without a sharp copy the picture itself is enlarged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is given in full because a sharp copy's own ratio includes the zoom, so by itself
    // it would cover just the unzoomed size.
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(FPicture.size() * FZoom)), FDrawn,
                       QRectF(FDrawn.rect()));
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !FPressed)
        return;
    FPressed = false;
    if (rect().contains(event->position().toPoint()))
        RunHandler([this] { Click(); });
}

} // namespace Toolkit
