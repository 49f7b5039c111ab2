#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace Toolkit {

// A small square picture button: a glyph drawn over a face, both with their key
// colour left out. The whole square reacts. While the left button is held on it the
// glyph is drawn one pixel right and down; releasing inside the square clicks. The
// glyph is the owner's to change, in answer to PointerMoved and PointerLeft.
class TSmallButton : public QWidget {
    Q_OBJECT
public:
    explicit TSmallButton(QWidget* parent = nullptr);

    // The face under the glyph; the button takes its size.
    void SetFace(const QImage& face);
    // Setting the glyph it already shows does nothing; a new one is drawn at once.
    void SetGlyph(const QImage& glyph);
    const QImage& Glyph() const { return FGlyph; }
    bool Held() const { return FHeld; }

signals:
    // Every pointer movement over the square.
    void PointerMoved();
    // The pointer has left the square.
    void PointerLeft();
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHeld(bool held);

    QImage FFace;
    QImage FGlyph;
    QPixmap FFaceDrawn;
    QPixmap FGlyphDrawn;
    qreal FDrawnRatio = 0; // the device pixel ratio the pixmaps were made for
    bool FHeld = false;
    bool FInside = false;
};

} // namespace Toolkit
