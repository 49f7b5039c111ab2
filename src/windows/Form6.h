#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

// The round-won dialog: "Play again" ends it with OK, "Quit" with Cancel.
class TForm6 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Created hidden, owned by the main window.
    explicit TForm6(QWidget* owner);
    ~TForm6() override;

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* Szoveg;
    Toolkit::TShadowLabel* RxLabel1; // the score, written by the caller
    Toolkit::TDialogButton* Button1;
    Toolkit::TDialogButton* Button2;
};

extern TForm6* Form6;
