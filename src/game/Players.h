#pragma once

#include <QtGlobal>
#include <array>

// Who plays a round: one player alone, two taking turns at one computer, or a child
// against the computer's creature.
enum class TPlayers { One, Two, Computer };

// The computer's creature is the owl of the cards: its name and picture.
inline constexpr qint32 ComputerFace = 15;

// How well the computer's creature remembers the cards it has seen.
enum class TMemory { ForgetsEasily, ForgetsSometimes, ForgetsRarely };

// A strength as data: the chance in percent that a card turned up in sight is
// remembered, and the chance that a remembered card is forgotten before each of the
// creature's turns.
struct TMemoryStrength {
    TMemory Memory;
    int RemembersPercent;
    int FadesPercent;
};

inline constexpr std::array<TMemoryStrength, 3> MemoryStrengths{{
    {TMemory::ForgetsEasily, 50, 25},
    {TMemory::ForgetsSometimes, 75, 10},
    // Forgets nothing it has seen: a known pair is always found.
    {TMemory::ForgetsRarely, 100, 0},
}};

constexpr const TMemoryStrength& StrengthOf(TMemory memory) {
    for (const TMemoryStrength& strength : MemoryStrengths)
        if (strength.Memory == memory)
            return strength;
    return MemoryStrengths[1];
}

// The two players' scores of a round, first player first.
using TPlayerScores = std::array<qint32, 2>;

// The winner of a round of two: 0 or 1, or -1 for a draw.
constexpr int WinnerOf(const TPlayerScores& scores) {
    return scores[0] > scores[1] ? 0 : scores[1] > scores[0] ? 1 : -1;
}
