/*
 * Lays out the dialog for a won round, with a choice between playing again and quitting. Nothing
 * here fills in the score: "123" stays until the caller sets RxLabel1.
 */
#include "Form6.h"

#include "DialogParts.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form6 = this;
    setWindowTitle(QStringLiteral("Form6"));
    CoolForm1 = MakeSkin(this, TSkinId::Info);
    Szoveg = MakeTextLabel(this, "Szoveg", 90, 60,
                           QT_TRANSLATE_NOOP("Dialogs", "YOU WON!\nYour total score is:"));
    RxLabel1 = new Toolkit::TShadowLabel(this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->SetNumberStyle();
    RxLabel1->move(132, 97);
    RxLabel1->SetCaption(QStringLiteral("123"));
    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Play again")),
                         Toolkit::mrOk, QRect(178, 129, 74, 25));
    Button2 = MakeButton(this, "Button2", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Quit")),
                         Toolkit::mrCancel, QRect(56, 128, 75, 25));
    // Tab order starts at "Play again", although "Quit" stands to its left.
    SetTabOrder({Button1, Button2});
}

TForm6::~TForm6() {
    if (Form6 == this)
        Form6 = nullptr;
}
