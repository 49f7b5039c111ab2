#pragma once

#include "Players.h"
#include "Random.h"

#include <memory>
#include <vector>

class TGame;

// The computer's creature: it remembers faces it has seen turned up, as well as its
// strength lets it, and chooses its cards from that memory and what lies on the board.
// It is never told a face that has not been shown.
class TComputerPlayer {
public:
    explicit TComputerPlayer(TMemory memory = TMemory::ForgetsSometimes);

    TMemory Memory;
    // Replaced by tests; seeded once when made.
    std::unique_ptr<TRandom> Rng = std::make_unique<TRandom>();

    // A new deal on a board of count cards: nothing is known.
    void Clear(int count);
    // Card n was turned up showing face; remembered by chance.
    void Saw(int n, qint32 face);
    // Card n left the board.
    void Gone(int n);
    // Before each of its turns: some remembered cards are forgotten.
    void Fade();
    // The face remembered for card n, or -1.
    qint32 Known(int n) const;

    // The first card of its turn: one of a remembered pair, else a card it does not know.
    int ChooseFirst(const TGame& game);
    // The second card, with first shown: its remembered partner, else a card it does not
    // know, else any other card.
    int ChooseSecond(const TGame& game, int first);

private:
    bool Chance(int percent);
    // A card drawn evenly from those on the board, face down, not known (unless known is
    // set, then any) and not except.
    int Draw(const TGame& game, bool known, int except);

    std::vector<qint32> FKnown;
};
