/*
 * Asks before a running game is given up for a new one. Here the second button carries OK and the
 * first carries Cancel, so a caller must take OK as the wish to start again.
 */
#include "Form9.h"

#include "DialogParts.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form9 = this;
    setWindowTitle(QStringLiteral("Form9"));
    CoolForm1 = MakeSkin(this, TSkinId::Question);
    name1 = MakeTextLabel(this, "name1", 62, 69,
                          QT_TRANSLATE_NOOP("Dialogs", "Are you sure want to start\na new game?"));
    // Replaces the label's own colour with white for this dialog.
    name1->SetColour(QColor(255, 255, 255));
    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Resume")),
                         Toolkit::mrCancel, QRect(57, 131, 79, 25));
    Button2 = MakeButton(this, "Button2", DialogText(QT_TRANSLATE_NOOP("Dialogs", "New game")),
                         Toolkit::mrOk, QRect(167, 131, 84, 25));
    SetTabOrder({Button1, Button2});
}

TForm9::~TForm9() {
    if (Form9 == this)
        Form9 = nullptr;
}
