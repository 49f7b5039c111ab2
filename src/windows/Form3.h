#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

#include <array>

// The high-score table: ten rows of rank, name and score, and "Continue playing".
class TForm3 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    static constexpr int Rows = 10;
    // A name is cut off here, short of the score column.
    static constexpr int NameWidth = 150;

    // Created hidden, owned by the main window.
    explicit TForm3(QWidget* owner);
    ~TForm3() override;

    Toolkit::TCoolForm* CoolForm1;
    // Row i (1 to 10) is index i - 1.
    std::array<Toolkit::TShadowLabel*, Rows> Names{};
    std::array<Toolkit::TShadowLabel*, Rows> Ranks{};
    std::array<Toolkit::TShadowLabel*, Rows> Scores{};
    Toolkit::TDialogButton* Button1;
    // Which board's table it is: "12 cards", beside the button.
    Toolkit::TShadowLabel* Board;

    // Ends the dialog with OK.
    void Button1Click();
};

extern TForm3* Form3;
