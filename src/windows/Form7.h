#pragma once

#include "toolkit/AboutMemo.h"
#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

// The About dialog: the game's description; "OK" ends it.
class TForm7 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Created hidden, owned by the main window.
    explicit TForm7(QWidget* owner);
    ~TForm7() override;

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* name1;
    Toolkit::TDialogButton* Button1;
    Toolkit::TAboutMemo* LMDMemo1;

    // "OK" was pressed: the dialog hides (its result has already ended it).
    void Button1Click();
};

extern TForm7* Form7;
