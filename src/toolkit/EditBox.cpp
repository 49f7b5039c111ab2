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

void TEditBox::Changed(const QString&) {
    if (FReverting || FCurrent == text())
        return;
    FBefore = FCurrent;
    FCurrent = text();
}

void TEditBox::Edited(const QString& edited) {
    // The text before this edit, whether or not its change has been seen yet.
    const QString before = FCurrent == edited ? FBefore : FCurrent;
    const int count = CharacterCount(edited);
    if (count <= FMaxTyped || count <= CharacterCount(before)) {
        Changed(edited);
        return;
    }
    // Typed, pasted or dropped past the limit: the edit is undone as a whole.
    FReverting = true;
    setText(before);
    setCursorPosition(std::min(FCursorBefore, int(before.size())));
    FReverting = false;
    FCurrent = before;
}

void TEditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

} // namespace Toolkit
