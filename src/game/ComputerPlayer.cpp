/*
 * Plays the creature's side from a table of remembered faces, indexed by card number with -1 for
 * unknown. The game reports cards through Saw and Gone and calls Fade before each choice.
 * ChooseFirst and ChooseSecond search that table for a pair, then fall back on a random draw.
 * Clear must size the table first; until then nothing is remembered.
 */
#include "ComputerPlayer.h"

#include "Game.h"

TComputerPlayer::TComputerPlayer(TMemory memory) : Memory(memory) {
    Rng->Randomize(SteadyClock()());
}

void TComputerPlayer::Clear(int count) {
    FKnown.assign(size_t(count) + 1, -1);
}

bool TComputerPlayer::Chance(int percent) {
    return percent >= 100 || (percent > 0 && Rng->Random(100) < percent);
}

// A failed chance leaves an earlier memory of the card as it was.
void TComputerPlayer::Saw(int n, qint32 face) {
    if (n < 1 || size_t(n) >= FKnown.size())
        return;
    if (Chance(StrengthOf(Memory).RemembersPercent))
        FKnown[size_t(n)] = face;
}

void TComputerPlayer::Gone(int n) {
    if (n >= 1 && size_t(n) < FKnown.size())
        FKnown[size_t(n)] = -1;
}

void TComputerPlayer::Fade() {
    const int fades = StrengthOf(Memory).FadesPercent;
    for (qint32& face : FKnown)
        if (face >= 0 && Chance(fades))
            face = -1;
}

qint32 TComputerPlayer::Known(int n) const {
    return n >= 1 && size_t(n) < FKnown.size() ? FKnown[size_t(n)] : -1;
}

// Gives 0, which is no card's number, when nothing qualifies; an except of 0 leaves out no card.
int TComputerPlayer::Draw(const TGame& game, bool known, int except) {
    std::vector<int> candidates;
    for (int n = 1; n <= game.Shape.Count(); ++n) {
        const TKartya& card = game.Cards[size_t(n)];
        if (n != except && !card.Gone && !card.FaceUp && (known || Known(n) < 0))
            candidates.push_back(n);
    }
    if (candidates.empty())
        return 0;
    return candidates[size_t(Rng->Random(qint32(candidates.size())))];
}

int TComputerPlayer::ChooseFirst(const TGame& game) {
    for (int a = 1; a <= game.Shape.Count(); ++a) {
        if (Known(a) < 0 || game.Cards[size_t(a)].Gone)
            continue;
        // Searching only above a finds each pair once; ChooseSecond finds b later by its face.
        for (int b = a + 1; b <= game.Shape.Count(); ++b)
            if (Known(b) == Known(a) && !game.Cards[size_t(b)].Gone)
                return a;
    }
    if (const int n = Draw(game, false, 0))
        return n;
    return Draw(game, true, 0);
}

int TComputerPlayer::ChooseSecond(const TGame& game, int first) {
    // The face of first is in sight now, whether or not it was remembered.
    const qint32 face = game.Cards[size_t(first)].Tag;
    // The first card may itself be remembered, so it must be skipped or it would match itself.
    for (int n = 1; n <= game.Shape.Count(); ++n)
        if (n != first && Known(n) == face && !game.Cards[size_t(n)].Gone)
            return n;
    if (const int n = Draw(game, false, first))
        return n;
    return Draw(game, true, first);
}
