#include "AboutMemo.h"

#include "Fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace Toolkit {
namespace {

// Draws the scroll bar as the current style does, but on a blue track.
class TBlueTrackStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->fillRect(subControlRect(control, option, SC_ScrollBarGroove, widget),
                          TAboutMemo::TrackColour());
        QStyleOptionSlider parts = *bar;
        parts.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
        QProxyStyle::drawComplexControl(control, &parts, painter, widget);
    }
};

} // namespace

TAboutMemo::TAboutMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    setFont(ResolvedFont(QStringLiteral("MS Sans Serif"), 11));

    // The skin shows through the text area.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    viewport()->setAutoFillBackground(false);
    setBackgroundVisible(false);

    auto* trackStyle = new TBlueTrackStyle;
    trackStyle->setParent(this);
    verticalScrollBar()->setStyle(trackStyle);
}

void TAboutMemo::mousePressEvent(QMouseEvent* event) {
    // A press on the selection would start a text drag: a loop of its own that neither the
    // close command nor the dialog's result can end, with nowhere to drop the text. The
    // press starts a new selection instead.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) &&
        textCursor().hasSelection()) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
    }
    QPlainTextEdit::mousePressEvent(event);
}

void TAboutMemo::SetText(const QString& text) {
    FText = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

} // namespace Toolkit
