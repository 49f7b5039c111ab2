#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

// The unicorn bonus dialog: shows the bonus held in Tag; "OK" ends it.
class TForm5 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Created hidden, owned by the main window.
    explicit TForm5(QWidget* owner);
    ~TForm5() override;

    // The bonus earned, set by the caller before showing; never negative.
    qint32 Tag = 0;

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* name1;
    Toolkit::TShadowLabel* RxLabel1;
    Toolkit::TDialogButton* Button1;

protected:
    // Writes Tag into RxLabel1.
    void FormShow() override;
};

extern TForm5* Form5;
