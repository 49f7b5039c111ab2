#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

#include <QString>

// Says that no web browser could be found to open the homepage, and names its address,
// so that a grown-up can type it elsewhere. Created hidden, owned by the main window.
class TNoBrowserDialog : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    TNoBrowserDialog(QWidget* owner, const QString& address);

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* Message;
    Toolkit::TShadowLabel* Address;
    Toolkit::TDialogButton* Button1;
};
