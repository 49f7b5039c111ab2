#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <functional>

namespace Toolkit {

// The skin of a borderless window: lies lowest at (0, 0), paints its picture
// unscaled, cuts the window to a shape, and moves the window while the left
// button is held on it. A close request from the window manager reaches the
// window even while a modal dialog blocks it. The shape both clips the window (where the platform
// can) and is painted fully transparent, so a compositor shows nothing outside it.
class TCoolForm : public QWidget, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Becomes the lowest child of window; the window loses its frame, gets a
    // background with an alpha channel, and closes on Alt+F4.
    explicit TCoolForm(QWidget* window);

    // The skin; the component takes the picture's size.
    void SetPicture(const QImage& picture);
    // A skin of the given size whose picture is read by load each time the window is
    // shown and given back when it is hidden: for windows that are seldom on the screen.
    void SetPictureSource(QSize size, std::function<QImage()> load);
    // The picture; null while a window with a picture source is hidden.
    const QImage& Picture() const { return FPicture; }

    // The shape in its stored form, applied to the window at once. A window
    // not yet shown gets it before it first appears; an empty or damaged
    // shape leaves the window rectangular.
    void SetMask2(const QByteArray& stored);
    const QByteArray& Mask2() const { return FMask2; }
    // The shape in the window's coordinates; empty for a rectangular window.
    const QRegion& Shape() const { return FShape; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // On a scaled X11 screen, the outline of the skin's sharp copy in device pixels.
    void ApplyDeviceShape();
    // The skin as this screen draws it.
    QPixmap Drawn() const;

    QImage FPicture;
    QPixmap FDrawn;
    qreal FDrawnRatio = 0;
    std::function<QImage()> FLoad;
    QByteArray FMask2;
    QRegion FShape;
    // The window manager was asked to move the window on the last press.
    bool FSystemMove = false;
    // The manual move, where the platform offers no system move.
    bool FMoving = false;
    QPoint FPressAt;  // global
    QPoint FWindowAt; // the window's place at the press
};

} // namespace Toolkit
