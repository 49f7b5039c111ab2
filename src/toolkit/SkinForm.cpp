#include "SkinForm.h"

#include "KeyColour.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace Toolkit {

TCoolForm::TCoolForm(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
        window->setWindowFlag(Qt::FramelessWindowHint);
    // Compositors (every Wayland one, and X11 ones) cut a window by its alpha, not by
    // a mask; before the native window exists, so that it gets an alpha channel.
    window->setAttribute(Qt::WA_TranslucentBackground);
    move(0, 0);
    lower();
}

void TCoolForm::SetPicture(const QImage& picture) {
    FPicture = picture;
    FDrawn = QPixmap::fromImage(picture);
    resize(picture.size());
    update();
}

void TCoolForm::SetPictureSource(QSize size, std::function<QImage()> load) {
    FLoad = std::move(load);
    FPicture = {};
    FDrawn = {};
    resize(size);
    if (isVisible())
        SetPicture(FLoad());
}

void TCoolForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FLoad && FPicture.isNull())
        SetPicture(FLoad());
    // Some platforms drop a mask set before the window's surface exists.
    if (QWindow* handle = window()->windowHandle(); handle && !FShape.isEmpty())
        handle->setMask(FShape);
}

void TCoolForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (FLoad) {
        FPicture = {};
        FDrawn = {};
    }
}

void TCoolForm::SetMask2(const QByteArray& stored) {
    FMask2 = stored;
    FShape = RegionOf(LoadShape(stored));
    if (FShape.isEmpty())
        window()->clearMask();
    else
        window()->setMask(FShape);
    update();
}

void TCoolForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Replaces what lies in the backing store, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (FShape.isEmpty()) {
        painter.drawPixmap(0, 0, FDrawn);
        return;
    }
    painter.fillRect(event->rect(), Qt::transparent);
    painter.setClipRegion(FShape.translated(-pos()));
    painter.drawPixmap(0, 0, FDrawn);
}

void TCoolForm::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || FMoving)
        return;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    FMoving = true;
    FPressAt = event->globalPosition().toPoint();
    FWindowAt = window()->pos();
}

void TCoolForm::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (FMoving)
        window()->move(FWindowAt + event->globalPosition().toPoint() - FPressAt);
}

void TCoolForm::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        FMoving = false;
}

} // namespace Toolkit
