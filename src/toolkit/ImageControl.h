#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace Toolkit {

// A picture on its parent. With Transparent on, pixels of the picture's key
// colour (its bottom-left pixel) are not painted, so the parent shows there.
// On a scaled screen it draws the picture's copy at twice the density where
// there is one; its size, its hit area and Picture() stay the picture's own (or that
// times its zoom).
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Shows its own (shared, copy-on-write) copy of the picture.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return FPicture; }

    void SetTransparent(bool transparent);
    bool Transparent() const { return FTransparent; }

    // Draws the picture `zoom` times its own size, from its copy at twice the density
    // where there is one, so 2 stays sharp. The control's size follows; Picture() stays.
    void SetZoom(int zoom);
    int Zoom() const { return FZoom; }

    // Entered when the left button is pressed and released on the control.
    virtual void Click();

    // A number for the program's own use.
    qint32 Tag = 0;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Rebuild();

    QImage FPicture;
    QPixmap FDrawn;
    qreal FDrawnRatio = 0; // the device pixel ratio FDrawn was made for
    bool FTransparent = false;
    bool FPressed = false;
    int FZoom = 1;
};

} // namespace Toolkit
