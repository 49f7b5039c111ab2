#include "SkinForm.h"

#include "KeyColour.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace Toolkit {

TCoolForm::TCoolForm(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (!window->windowFlags().testFlag(Qt::FramelessWindowHint))
        window->setWindowFlag(Qt::FramelessWindowHint);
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
    const QVector<QRect> rects = LoadShape(stored);
    if (rects.isEmpty())
        window()->clearMask();
    else
        window()->setMask(RegionOf(rects));
}

void TCoolForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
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
