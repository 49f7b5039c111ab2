#pragma once

#include "toolkit/DialogFrame.h"
#include "toolkit/ShadowLabel.h"
#include "toolkit/SkinForm.h"

#include "game/Players.h"

#include <array>

// The end of a round of two: who won, or a draw, and both scores. "Play again" ends it
// with OK, "Quit" with Cancel.
class TForm11 : public Toolkit::TDialogFrame {
    Q_OBJECT
public:
    // Created hidden, owned by the main window.
    explicit TForm11(QWidget* owner);
    ~TForm11() override;

    Toolkit::TCoolForm* CoolForm1;
    Toolkit::TShadowLabel* Szoveg;
    Toolkit::TShadowLabel* RxLabel1; // both scores, first player first
    Toolkit::TDialogButton* Button1;
    Toolkit::TDialogButton* Button2;

    // Names the winner (or a draw) and shows both scores.
    void ShowResult(const std::array<QString, 2>& names, const TPlayerScores& scores);
};

extern TForm11* Form11;
