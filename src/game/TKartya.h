#pragma once

#include <QtGlobal>

// A card of the round. Its Tag is the face index: 0 the unicorn, 1 to 24 the creatures,
// -1 while a deal places it. A card that has left the board keeps FaceUp set.
struct TKartya {
    int Number = 0; // 1 to the board's count, row by row
    qint32 Tag = -1;
    bool FaceUp = false;
    // Cleared while a pair is evaluated: the card ignores clicks.
    bool Active = true;
    bool Gone = false;

    enum class TState { FaceDown, FaceUp, Gone };
    TState State() const {
        return Gone ? TState::Gone : FaceUp ? TState::FaceUp : TState::FaceDown;
    }
};
