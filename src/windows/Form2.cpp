#include "Form2.h"

#include "DialogParts.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TDialogFrame(owner, QSize(300, 180)) {
    Form2 = this;
    setWindowTitle(QStringLiteral("Tumbalo"));
    CoolForm1 = MakeSkin(this, TSkinId::Pause);
    name1 =
        MakeLabel(this, "name1", 34, 64,
                  QStringLiteral("The game is PAUSED.\r\nClick \"RESUME\" to continue playing!"));
    Button1 = MakeButton(this, "Button1", QStringLiteral("Resume"), Toolkit::mrOk,
                         QRect(114, 128, 74, 25));
    SetTabOrder({Button1});
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}
