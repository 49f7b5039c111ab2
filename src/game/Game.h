#pragma once

#include "Random.h"
#include "TKartya.h"
#include "media/PictureLists.h"
#include "scores/HighScoreTables.h"
#include "scores/SettingsStore.h"
#include "toolkit/ImageControl.h"

#include <QTimer>
#include <array>
#include <functional>
#include <memory>

// A millisecond tick count that wraps from 2^32 - 1 to 0.
using TTickCount = std::function<quint32()>;
TTickCount SystemTickCount();

// The game: its state and the rules that change it. The main window owns one
// and hands it the place for the cards and the digit images.
class TGame {
public:
    TGame(QWidget& board, const TPictureLists& lists);
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // Game state. Cards[1] to Cards[48]; Cards[0] is unused.
    std::array<TKartya*, 49> Cards{};
    quint8 OpenCount = 0;
    qint32 CardsLeft = 48;
    qint32 Score = 0;
    qint32 Bonus = 300;
    TKartya* FirstCard = nullptr;
    TKartya* SecondCard = nullptr;
    bool SoundOn = true;
    std::unique_ptr<TSettingsStore> SettingsStore;
    std::unique_ptr<THighScoreTables> HighScoreTables;
    // The table of the board in play, one of HighScoreTables.
    THighScoreList* HighScoreList = nullptr;

    QWidget& Board;
    const TPictureLists& Lists;
    // The bonus (ub1 to ub3) and score (ts1 to ts3) digits; a null one is not drawn.
    std::array<Toolkit::ImageControl*, 3> BonusDigits{};
    std::array<Toolkit::ImageControl*, 3> ScoreDigits{};
    // The one-second countdown timer.
    QTimer Timer1;
    // The New game button: its Tag is the board's busy flag (1 idle, 0 evaluating).
    Toolkit::ImageControl* NewButton = nullptr;
    // Plays a clip of hangok; the game checks SoundOn first.
    std::function<void(int)> ClipPlayer;
    // Shows the unicorn dialog with the bonus gained and waits until it closes.
    std::function<void(qint32)> ShowUnicornBonus;
    // Shows the round-won dialog with the round's score; gives its result.
    std::function<int(qint32)> ShowRoundWon;
    // Takes the name for a score that enters the table and enters it; a store error
    // is thrown on.
    std::function<void(qint32)> EnterHighScore;
    // Shows the table; the countdown stands still meanwhile and runs again only when
    // the table is closed with its button.
    std::function<void()> ShowHighScores;
    // Told after a card has turned up or down, and after the score or the bonus has been
    // set: what a screen reader says of them changes.
    std::function<void(TKartya&)> CardTurned;
    std::function<void()> CountersChanged;

    // Seams: replaced by tests.
    TClock Clock = SteadyClock();
    std::unique_ptr<TRandom> Rng = std::make_unique<TRandom>();
    TTickCount TickCount = SystemTickCount();

    // Opens the settings, loads the high scores and the sound switch, creates the
    // cards, sets the counters and deals and lays out the first board. A setting
    // that cannot be read is reported and its default used.
    void InitGame();

    void SetFace(TKartya& card, qint32 face);
    void FlipUp(TKartya& card);
    void FlipDown(TKartya& card);
    void Remove(TKartya& card);
    void DisableCards();
    void EnableCards();
    // New faces for all 48 cards: 24 pairs, one of them the unicorn.
    void Deal();
    void PlaceCard(int top, int left, int n);
    void BuildBoard();

    // Store, clamp to 0..999 and show.
    void SetBonus(qint32 value);
    void SetScore(qint32 value);
    void Timer1Timer();
    // Starting a stopped timer begins a full second; starting a running one changes nothing.
    void Timer1On();
    void Timer1Off();
    // Returns after at least ms milliseconds, handling events throughout and
    // sleeping between them.
    void WaitMs(qint32 ms);

    // Plays clip n when sound is on.
    void PlayClip(int n);

    // What a click on a card does.
    void Click(TKartya& card);
    // Resolves the two face-up cards: a pair leaves the board, a mismatch turns back.
    // The round ends when the last pair has left.
    void EvaluatePair();

    // The end of a round: a new high score is entered and the table shown, or the
    // round-won dialog offers another round or the end of the program; then a new
    // round is dealt. A store error ends it where it happens, the emptied board
    // still playable.
    void EndRound();
    // Every card face down and on the board again, the busy flag idle, the counters
    // of a fresh round. Faces, places and the timer are left alone.
    void ResetBoard();

private:
    qint32 Draw(qint32 n);
    void ShowDigits(const std::array<Toolkit::ImageControl*, 3>& digits, qint32 value);
};
