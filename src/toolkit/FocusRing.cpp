/*
 * Draws a focus ring as a child widget laid over its siblings. Surround stores the target and
 * shape and sizes the widget; paintEvent derives the band from the widget's own rectangle.
 */
#include "FocusRing.h"

#include <QPainter>
#include <QPainterPath>

namespace Toolkit {
namespace {

const QColor Band(255, 176, 0);
const QColor Edge(45, 22, 0);

} // namespace

TFocusRing::TFocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TFocusRing::Surround(const QRect& target, TShape shape) {
    FTarget = target;
    FShape = shape;
    // A 100 x 30 target at (10, 10) gives a 108 x 38 ring at (6, 6).
    setGeometry(target.adjusted(-Outside, -Outside, Outside, Outside));
    raise();
    show();
    update();
}

void TFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Outer and inner edges of the band, as paths: the band is the area between them.
    const auto outline = [this](qreal inset) {
        QPainterPath path;
        const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (FShape == TShape::Ellipse)
            path.addEllipse(r);
        else
            path.addRoundedRect(r, 10 - inset, 10 - inset);
        return path;
    };
    // The dark fill spans insets 0 to 6 and the bright one 1 to 5, leaving a dark line one pixel
    // wide on both sides.
    const qreal inner = Outside + Inside;
    painter.fillPath(outline(0).subtracted(outline(inner)), Edge);
    painter.fillPath(outline(1).subtracted(outline(inner - 1)), Band);
}

} // namespace Toolkit
