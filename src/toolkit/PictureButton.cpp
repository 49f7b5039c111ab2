/*
 * Runs a three-face button as a small state machine: pointer events choose Rest, Over or Down, and
 * SetState swaps the face through the base class's picture and runs the polling timer. Hit testing
 * reads the face now showing, so the active area can change with the state. A press on the button
 * enters Down, which moving, leaving or hiding does not end; the left release does, and it clicks
 * if inside the square.
 */
#include "PictureButton.h"

#include "Application.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>

namespace Toolkit {

TPictureButton::TPictureButton(QWidget* parent) : ImageControl(parent) {
    PointerPos = [] { return QCursor::pos(); };
    // Without tracking, moves arrive only while a mouse button is held, and the over face could
    // not follow the pointer within the square.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    SetTransparent(true);
    FCheck.setInterval(100);
    connect(&FCheck, &QTimer::timeout, this, &TPictureButton::CheckPointer);
}

void TPictureButton::SetFaces(const QImage& rest, const QImage& over, const QImage& down) {
    FFaces[int(TState::Rest)] = rest;
    FFaces[int(TState::Over)] = over;
    FFaces[int(TState::Down)] = down;
    resize(rest.size());
    SetPicture(FFaces[int(FState)]);
}

void TPictureButton::SetInertColour(QRgb colour) {
    FInert = colour & 0xFFFFFF;
}

bool TPictureButton::OnButton(QPoint at) const {
    const QImage& face = Picture();
    // Both rectangles are tested because the control and the face may differ in size, and pixel()
    // needs a point inside the image.
    if (!rect().contains(at) || !face.rect().contains(at))
        return false;
    return (face.pixel(at) & 0xFFFFFF) != FInert;
}

void TPictureButton::SetState(TState state) {
    // The timer is handled before the early return, so each further move over the button restarts
    // the 100 ms wait.
    if (state == TState::Over)
        FCheck.start();
    else
        FCheck.stop();
    if (FState == state)
        return;
    FState = state;
    SetPicture(FFaces[int(state)]);
}

void TPictureButton::CheckPointer() {
    if (FState == TState::Over && !OnButton(mapFromGlobal(PointerPos())))
        SetState(TState::Rest);
}

void TPictureButton::mousePressEvent(QMouseEvent* event) {
    // Taken even off the round part, so the press does not reach the window's skin.
    event->accept();
    if (event->button() != Qt::LeftButton || FState == TState::Down ||
        !OnButton(event->position().toPoint()))
        return;
    SetState(TState::Down);
}

void TPictureButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || FState != TState::Down)
        return;
    if (!rect().contains(event->position().toPoint())) {
        SetState(TState::Rest);
        return;
    }
    // Off the round part the check brings the rest face back within 100 ms.
    SetState(TState::Over);
    RunHandler([this] { Click(); });
}

void TPictureButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (FState == TState::Down)
        return;
    SetState(OnButton(event->position().toPoint()) ? TState::Over : TState::Rest);
}

void TPictureButton::enterEvent(QEnterEvent* event) {
    ImageControl::enterEvent(event);
    if (FState != TState::Down)
        SetState(OnButton(event->position().toPoint()) ? TState::Over : TState::Rest);
}

void TPictureButton::leaveEvent(QEvent* event) {
    ImageControl::leaveEvent(event);
    // Down is kept, since the release of a held button still comes here and decides about the
    // click.
    if (FState == TState::Over)
        SetState(TState::Rest);
}

void TPictureButton::hideEvent(QHideEvent* event) {
    ImageControl::hideEvent(event);
    if (FState == TState::Over)
        SetState(TState::Rest);
}

} // namespace Toolkit
