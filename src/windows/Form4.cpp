#include "Form4.h"

#include "DialogParts.h"
#include "toolkit/Fonts.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form4 = this;
    setWindowTitle(QStringLiteral("Tumbalo"));
    CoolForm1 = MakeSkin(this, TSkinId::Info);
    // The score stands at the end of the first line, over its ten spaces.
    name1 = MakeLabel(this, "name1", 66, 60,
                      QStringLiteral("NEW HIGH SCORE:          \r\nPlease enter your name!"));
    RxLabel1 = new Toolkit::TShadowLabel(this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->SetNumberStyle();
    RxLabel1->move(191, 55);
    RxLabel1->SetCaption(QStringLiteral("123"));

    Edit1 = new Toolkit::TEditBox(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(57, 103, 185, 24);
    Edit1->SetMaxTyped(MaxName);
    Edit1->setAccessibleName(QStringLiteral("Your name"));
    Edit1->setFont(Toolkit::ResolvedFont(QStringLiteral("MS Sans Serif"), 13, true));
    QPalette green = Edit1->palette();
    green.setColor(QPalette::Text, QColor(0, 128, 0));
    Edit1->setPalette(green);

    Button1 =
        MakeButton(this, "Button1", QStringLiteral("OK"), Toolkit::mrOk, QRect(112, 138, 75, 25));
    SetTabOrder({Edit1, Button1});
}

TForm4::~TForm4() {
    if (Form4 == this)
        Form4 = nullptr;
}
