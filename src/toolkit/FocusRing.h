#pragma once

#include <QRect>
#include <QWidget>

namespace Toolkit {

// The keyboard focus drawn around a control: a bright band with dark edges, laid over
// the window above the control and its neighbours' gap. It never takes the mouse or
// the focus, and draws nothing into the control's own picture.
class TFocusRing : public QWidget {
    Q_OBJECT
public:
    enum class TShape { RoundedRect, Ellipse };

    // Hidden until Surround.
    explicit TFocusRing(QWidget* parent);

    // How far the ring reaches outside the control, and how far onto it.
    static constexpr int Outside = 4;
    static constexpr int Inside = 2;

    // Shows the ring around target (a rectangle of the parent), above every sibling.
    void Surround(const QRect& target, TShape shape);
    // The rectangle last surrounded.
    QRect Target() const { return FTarget; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect FTarget;
    TShape FShape = TShape::RoundedRect;
};

} // namespace Toolkit
