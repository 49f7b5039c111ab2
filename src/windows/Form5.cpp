/*
 * Shows the bonus for finding the unicorn. The caller puts the bonus in Tag and then shows the
 * dialog, and FormShow turns it into the caption, replacing the "123" set at construction.
 */
#include "Form5.h"

#include "DialogParts.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form5 = this;
    setWindowTitle(QStringLiteral("Form5"));
    CoolForm1 = MakeSkin(this, TSkinId::Info);
    name1 = MakeTextLabel(
        this, "name1", 28, 60,
        QT_TRANSLATE_NOOP("Dialogs",
                          "You have found the legendary unicorn!\nYour bonus score is:"));
    RxLabel1 = new Toolkit::TShadowLabel(this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->SetNumberStyle();
    RxLabel1->move(131, 97);
    RxLabel1->SetCaption(QStringLiteral("123"));
    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "OK")),
                         Toolkit::mrOk, QRect(114, 131, 74, 25));
    SetTabOrder({Button1});
}

TForm5::~TForm5() {
    if (Form5 == this)
        Form5 = nullptr;
}

// Tag is read only here, so a change made while the dialog is open does not reach the label.
void TForm5::FormShow() {
    RxLabel1->SetCaption(QString::number(Tag));
}
