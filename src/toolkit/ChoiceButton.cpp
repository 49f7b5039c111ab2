/*
 * Shows a checkable button with its picture above the caption. SetPicture puts the picture and,
 * where SharpPicture yields one, its double-density copy into one icon, so Qt can choose by
 * screen. Painting adds a ring on top of the normal button while it is checked.
 */
#include "ChoiceButton.h"

#include "BitmapList.h"

#include <QKeyEvent>
#include <QPainter>

namespace Toolkit {

TChoiceButton::TChoiceButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TChoiceButton::SetPicture(const QImage& picture) {
    QIcon icon(QPixmap::fromImage(picture));
    if (const QImage sharp = SharpPicture(picture); !sharp.isNull()) {
        QPixmap dense = QPixmap::fromImage(sharp);
        // Ratio 2 makes a 96 x 96 copy count as 48 x 48, the same logical size as the plain
        // picture.
        dense.setDevicePixelRatio(2);
        icon.addPixmap(dense);
    }
    setIcon(icon);
    setIconSize(picture.size());
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void TChoiceButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!isChecked())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(232, 136, 22), 3));
    p.setBrush(Qt::NoBrush);
    // The inset is half the 3-pixel pen, so the whole stroke stays inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
}

} // namespace Toolkit

namespace Toolkit {

void TChoiceButton::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries KeypadModifier, so that one is ignored here.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        default:
            break;
        }
    QToolButton::keyPressEvent(event);
}

} // namespace Toolkit
