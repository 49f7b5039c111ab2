#include "TKartya.h"

#include "Game.h"

TKartya::TKartya(QWidget* owner, TGame& game) : ImageControl(nullptr), FGame(game) {
    // Owned by the window even before it is placed on it.
    setParent(owner);
    hide();
    Active = true;
    FaceUp = false;
    BackBitmap = &game.Lists.hatlapok.Item(2);
    SetPicture(*BackBitmap);
    SetTransparent(true);
    resize(74, 86);
}

void TKartya::Click() {
    ImageControl::Click();
    FGame.Click(*this);
}
