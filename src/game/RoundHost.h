#pragma once

#include "Players.h"

#include <QtGlobal>

// What the end of a round asks of the program around the game: the high-score table
// and the player's answers. Each call returns once the player has answered.
class TRoundHost {
public:
    virtual ~TRoundHost() = default;

    // Whether score enters the high-score table.
    virtual bool Admits(qint32 score) = 0;
    // A won round without a high score: true for another round, false to end the program.
    virtual bool PlayAgain(qint32 score) = 0;
    // Takes the name for a score the table admits and enters it. An error of the store
    // is thrown on and ends the round's end there.
    virtual void EnterHighScore(qint32 score) = 0;
    // Shows the table until the player closes it.
    virtual void ShowHighScores() = 0;
    // The player chose to end the program.
    virtual void Quit() = 0;
    // A round of two is over: the winner (or a draw) is told; true for another round,
    // false to end the program. It never enters the high-score table.
    virtual bool PlayAgainTogether(const TPlayerScores& scores) = 0;
    // The program is ending: a computer's turn stops where it is.
    virtual bool Ending() { return false; }
};
