#include "Form9.h"

#include "DialogParts.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form9 = this;
    setWindowTitle(QStringLiteral("Form9"));
    CoolForm1 = MakeSkin(this, TSkinId::Question);
    name1 = MakeLabel(this, "name1", 62, 69,
                      QStringLiteral("Are you sure want to start\r\na new game?"));
    name1->SetColour(QColor(255, 255, 255));
    Button1 = MakeButton(this, "Button1", QStringLiteral("Resume"), Toolkit::mrCancel,
                         QRect(57, 131, 79, 25));
    Button2 = MakeButton(this, "Button2", QStringLiteral("New game"), Toolkit::mrOk,
                         QRect(167, 131, 84, 25));
    SetTabOrder({Button1, Button2});
}

TForm9::~TForm9() {
    if (Form9 == this)
        Form9 = nullptr;
}
