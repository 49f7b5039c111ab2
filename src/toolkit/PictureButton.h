#pragma once

#include "ImageControl.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <functional>

namespace Toolkit {

// A round picture button: a face for rest, pointer over and held down, each drawn
// with its key colour left out. Only points of the square whose face pixel is not the
// inert colour count as the button; a press anywhere else does nothing at all. While
// the pointer-over face shows, the pointer is also checked every 100 ms, so the rest
// face comes back even when no pointer event arrives. Releasing a press anywhere in
// the square clicks; releasing outside does not.
class TPictureButton : public ImageControl {
    Q_OBJECT
public:
    enum class TState { Rest, Over, Down };

    explicit TPictureButton(QWidget* parent = nullptr);

    // The three faces, all of the button's size; the button takes that size.
    void SetFaces(const QImage& rest, const QImage& over, const QImage& down);
    void SetInertColour(QRgb colour);
    TState State() const { return FState; }

    // Whether a point of the button (its own coordinates) is on its round part.
    bool OnButton(QPoint at) const;

    // Where the pointer is on the screen; replaced by tests.
    std::function<QPoint()> PointerPos;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetState(TState state);
    void CheckPointer();

    QImage FFaces[3];
    QRgb FInert = 0xFF00FF; // RGB only
    TState FState = TState::Rest;
    QTimer FCheck;
};

} // namespace Toolkit
