#include "EditBox.h"

#include <QFocusEvent>
#include <QTextBoundaryFinder>

namespace Toolkit {

TEditBox::TEditBox(QWidget* parent) : QLineEdit(parent) {
    // Enter is no command here: the dialog's buttons are pressed by their own keys.
    connect(this, &QLineEdit::textChanged, this, &TEditBox::Changed);
    connect(this, &QLineEdit::textEdited, this, &TEditBox::Edited);
    // Reported after the text's own signals, so during an edit this still holds the
    // place the edit started from.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (!FReverting)
            FCursorBefore = now;
    });
}

void TEditBox::SetMaxTyped(int characters) {
    FMaxTyped = characters;
}

int TEditBox::CharacterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

void TEditBox::Changed(const QString& text) {
    if (FReverting)
        return;
    FBefore = FCurrent;
    FCurrent = text;
}

void TEditBox::Edited(const QString& text) {
    const int count = CharacterCount(text);
    if (count <= FMaxTyped || count <= CharacterCount(FBefore))
        return;
    // Typed, pasted or dropped past the limit: the edit is undone as a whole.
    FReverting = true;
    setText(FBefore);
    setCursorPosition(std::min(FCursorBefore, int(FBefore.size())));
    FReverting = false;
    FCurrent = FBefore;
}

void TEditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

} // namespace Toolkit
