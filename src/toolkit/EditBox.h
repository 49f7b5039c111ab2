#pragma once

#include <QLineEdit>

namespace Toolkit {

// A single-line edit box. Typing is limited to MaxTyped characters as a reader counts
// them (an accented letter or an emoji is one), but a longer text set by the program is
// shown and kept whole; an edit that would make such a text longer still is refused.
// Whenever the box gets the focus other than by a click, its whole text is selected, so
// typing replaces it.
class TEditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditBox(QWidget* parent = nullptr);

    void SetMaxTyped(int characters);
    int MaxTyped() const { return FMaxTyped; }

    // Characters as a reader counts them (grapheme clusters).
    static int CharacterCount(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void Changed(const QString& text);
    void Edited(const QString& text);

    int FMaxTyped = 32767;
    QString FBefore;       // the text before the latest change
    QString FCurrent;      // the text now
    int FCursorBefore = 0; // where the cursor stood before the latest edit
    bool FReverting = false;
};

} // namespace Toolkit
