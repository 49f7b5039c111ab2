#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

// The pause dialog: "Resume" ends it with OK.
class TForm2 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Created hidden, owned by the main window.
    explicit TForm2(QWidget* owner);
    ~TForm2() override;

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* name1;
    Toolkit::TDialogButton* Button1;
};

extern TForm2* Form2;
