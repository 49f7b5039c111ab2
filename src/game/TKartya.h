#pragma once

#include "toolkit/ImageControl.h"

class TGame;

// A card on the board: shows its face or the common back. Its Tag is the face
// index: 0 the unicorn, 1 to 24 the creatures, -1 while a deal places it.
class TKartya : public Toolkit::ImageControl {
    Q_OBJECT
public:
    // A face-down card that accepts clicks, showing the back; not yet on the board.
    TKartya(QWidget* owner, TGame& game);

    bool FaceUp = false;
    bool Active = true;
    const QImage* FaceBitmap = nullptr; // borrowed from kepek
    const QImage* BackBitmap = nullptr; // borrowed from hatlapok

    void Click() override;

private:
    TGame& FGame;
};
