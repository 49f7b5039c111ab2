#pragma once

#include "BoardShape.h"
#include "ComputerPlayer.h"
#include "GameClock.h"
#include "Players.h"
#include "Random.h"
#include "RoundHost.h"
#include "TKartya.h"

#include <QObject>
#include <memory>
#include <vector>

// The round: the board's cards, the turns, the counters, the countdown and the round's
// end. It takes commands and tells what happened through its signals; it never shows
// anything itself.
class TGame : public QObject {
    Q_OBJECT
public:
    // The countdown runs from here on; clock and host must outlive the game. A shape that
    // is not Valid() gives the standard board.
    TGame(TGameClock& clock, TRoundHost* host = nullptr, TBoardShape shape = StandardBoard);
    ~TGame() override;
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // The state, for reading; only the operations below change it.
    // Cards[1] to Cards[Shape.Count()]; Cards[0] is unused.
    TBoardShape Shape;
    std::vector<TKartya> Cards;
    quint8 OpenCount = 0;
    qint32 CardsLeft = 0;
    qint32 Score = 0;
    qint32 Bonus = 300;
    TKartya* FirstCard = nullptr;
    TKartya* SecondCard = nullptr;
    bool SoundOn = true;
    // True while a pair is evaluated: the board must not be reset under it.
    bool Busy = false;
    // No card has been turned since the last deal.
    bool Untouched = true;
    // The shape every new round is dealt on; the round in play keeps its own.
    TBoardShape NextShape = StandardBoard;
    // The creatures there are to deal from.
    static constexpr qint32 Faces = 24;

    // Who plays the round in play, and whose turn it is: 0 the first player, 1 the
    // second or the computer. Alone, it is always 0 and Score is the round's score; with
    // two, Score is the score of the player whose turn it is.
    TPlayers Players = TPlayers::One;
    int Turn = 0;
    TPlayerScores PlayerScores{};
    // Who plays from the next new round on.
    TPlayers NextPlayers = TPlayers::One;
    // The computer's creature; it watches every round against it.
    TComputerPlayer Computer;
    // Before each card the computer turns: a child's pace.
    qint32 ComputerPace = 1000;

    // Seams: replaced by tests.
    TClock Clock = SteadyClock();
    std::unique_ptr<TRandom> Rng = std::make_unique<TRandom>();

    TGameClock& Time;
    TRoundHost* Host;

    // The counters of a fresh round and the first deal, every card face down.
    void InitGame();
    // Another shape for the next round: new cards, face down, dealt. Not while Busy, and
    // not to a shape that is not Valid().
    void SetShape(TBoardShape shape);

    void SetFace(TKartya& card, qint32 face);
    void FlipUp(TKartya& card);
    void FlipDown(TKartya& card);
    void Remove(TKartya& card);
    void DisableCards();
    void EnableCards();
    // New faces for every card: the pairs of faces 1 to Shape.Pairs(), one of them
    // replaced by the unicorn.
    void Deal();

    // Store, clamp to 0..999 and tell.
    void SetBonus(qint32 value);
    void SetScore(qint32 value);
    void Timer1Timer();
    void Timer1On();
    void Timer1Off();
    bool Timer1Running() const { return Time.Ticking(); }
    void WaitMs(qint32 ms) { Time.WaitMs(ms); }

    // Asks for clip n when sound is on.
    void PlayClip(int n);

    // What a click on card n does; a number off the board does nothing, and so does any
    // click while the computer plays.
    void Click(int n);
    // Whether the computer's creature is to play now.
    bool ComputerTurn() const { return Players == TPlayers::Computer && Turn == 1; }
    // Resolves the two face-up cards: a pair leaves the board, a mismatch turns back.
    // The round ends when the last pair has left.
    void EvaluatePair();

    // The end of a round: a new high score is entered and the table shown, or the
    // player chooses between another round and the end of the program; then a new
    // round is dealt. A store error ends it where it happens, the emptied board
    // still playable.
    void EndRound();
    // Every card face down and on the board again, the busy flag clear, the counters
    // of a fresh round. Faces and the countdown are left alone.
    void ResetBoard();
    // ResetBoard, then Deal, on NextShape if that is another: the New game command. Not
    // while Busy.
    void NewRound();
    // The shape of the rounds to come, from the next new round on. Ignored if not Valid().
    void SetNextShape(TBoardShape shape);
    // Who plays the rounds to come, from the next new round on.
    void SetNextPlayers(TPlayers players) { NextPlayers = players; }

    // The card a move in a direction reaches from card `from`, or `from` at an edge.
    // Left and Right follow the numbers, Up and Down the column (else the nearest card
    // of the nearest row that has any), First and Last the ends; gone cards are skipped.
    enum class TMove { Left, Right, Up, Down, First, Last };
    Q_ENUM(TMove)
    int Neighbour(int from, TMove move) const;
    bool OnBoard(int n) const { return n >= 1 && n <= Shape.Count() && !Cards[size_t(n)].Gone; }

signals:
    // Card n turned up or down.
    void CardTurned(int n);
    // The two cards of a turn were told apart (pair false) or matched, before the wait.
    void PairResolved(int first, int second, bool pair);
    // Card n left the board.
    void CardGone(int n);
    // Card n is on the board again for a new round.
    void CardReturned(int n);
    // Every card has a new face.
    void Dealt();
    // The board has another shape and new cards.
    void ShapeChanged();
    // Score or Bonus was set.
    void CountersChanged();
    void BusyChanged(bool busy);
    // The unicorn pair left the board and gained bonus; the round goes on when the
    // listeners return.
    void UnicornFound(qint32 bonus);
    // The last pair left the board with this score, before the round's end asks anything.
    void RoundOver(qint32 score);
    // Clip n of the clip list should sound now.
    void ClipWanted(int n);
    // The turn went to the other player (0 or 1), or a round of two began with player 0.
    void TurnChanged(int player);

private:
    qint32 Draw(qint32 n);
    // Turns card n up as a click does, without asking whether it accepts clicks.
    void TurnUp(TKartya& card);
    void PassTurn();
    // The computer's turns, one after the other, until the turn passes or the round ends.
    void PlayComputer();
    void EndRoundOfTwo();
    // A new round: on NextShape if that is another, else on the same board.
    void NextBoard();
    void MakeCards();
    void SetBusy(bool busy);

    // Counts resets: a computer's turn stops when the round it began in is over.
    quint64 FRound = 0;
    bool FComputerPlaying = false;
};
