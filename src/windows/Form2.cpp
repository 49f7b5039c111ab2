/*
 * Lays out the pause dialog: a skin, a two-line text and one button whose result is OK. The global
 * Form2 points to the latest dialog built, until that dialog is destroyed.
 */
#include "Form2.h"

#include "DialogParts.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form2 = this;
    setWindowTitle(QStringLiteral("Tumbalo"));
    CoolForm1 = MakeSkin(this, TSkinId::Pause);
    // The quoted word is the button's own, in capitals.
    name1 = MakeTextLabel(
        this, "name1", 34, 64,
        QT_TRANSLATE_NOOP("Dialogs", "The game is PAUSED.\nClick \"RESUME\" to continue playing!"));
    // If this caption changes, the word quoted in the text above must change with it.
    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Resume")),
                         Toolkit::mrOk, QRect(114, 128, 74, 25));
    SetTabOrder({Button1});
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}
