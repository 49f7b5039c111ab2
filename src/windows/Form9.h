#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

// The new-game confirmation: "New game" ends it with OK, "Resume" with Cancel.
class TForm9 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Created hidden, owned by the main window.
    explicit TForm9(QWidget* owner);
    ~TForm9() override;

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* name1;
    Toolkit::TDialogButton* Button1;
    Toolkit::TDialogButton* Button2;
};

extern TForm9* Form9;
