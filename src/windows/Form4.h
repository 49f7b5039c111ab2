#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/EditBox.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

#include <QString>
#include <optional>

// The name entry for a new high score. Only its OK button ends it with OK: Enter and
// Escape in the edit box do nothing.
class TForm4 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Typing is limited to this many characters.
    static constexpr int MaxName = 15;

    // Created hidden, owned by the main window.
    explicit TForm4(QWidget* owner);
    ~TForm4() override;

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* name1;
    Toolkit::TShadowLabel* RxLabel1; // the new score
    Toolkit::TEditBox* Edit1;        // the name
    Toolkit::TDialogButton* Button1;

    // The name last confirmed when the store could not keep it: offered next time instead.
    std::optional<QString> UnsavedName;
};

extern TForm4* Form4;
