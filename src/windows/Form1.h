#pragma once

#include "BoardView.h"
#include "ScoreBoard.h"
#include "ScreenReaderWatch.h"
#include "Speaker.h"
#include "SpeakingClock.h"
#include "SystemClock.h"
#include "game/Game.h"
#include "media/PictureLists.h"
#include "media/SoundOutput.h"
#include "media/WaveList.h"
#include "scores/GameSettings.h"
#include "scores/HighScoreTables.h"
#include "scores/SettingsStore.h"
#include "toolkit/HintWindow.h"
#include "toolkit/ImageControl.h"
#include "toolkit/PictureButton.h"
#include "toolkit/SkinForm.h"
#include "toolkit/SmallButton.h"

#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class TBoardKeys;

// The dialogs of the main window, in their order of creation: pause, high scores, a new
// high score's name, the unicorn bonus, play again, About, the New game question, the
// grown-ups' settings, the winner of a round of two.
enum class TDialog {
    Pause,
    HighScores,
    EnterName,
    Bonus,
    PlayAgain,
    About,
    NewGame,
    Settings,
    Winner
};

// The main window: the board, the counters and the commands beside them. It runs the
// game: it shows the game's board and counters, asks the store and shows the dialogs the
// game's round needs.
class TForm1 : public QWidget, public TRoundHost {
    Q_OBJECT
public:
    // Builds the controls, then runs FormCreate.
    TForm1();
    ~TForm1() override;

    TPictureLists Lists;
    TWaveList hangok;
    // Stops a sounding clip before the clips go. Null until OpenSound, and when the
    // machine has no sound module.
    std::unique_ptr<ISoundOutput> Player;
    std::unique_ptr<TSettingsStore> SettingsStore;
    // One table per board size; HighScoreList is the one of the board in play.
    std::unique_ptr<THighScoreTables> HighScoreTables;
    THighScoreList* HighScoreList = nullptr;
    TSystemClock Clock;
    // Says the cards' names when the grown-ups switch them on; the game's waits follow it.
    TSpeaker Speaker;
    TSpeakingClock GameClock{Clock, Speaker};
    // Made once the names are on: until then nothing asks the session bus.
    std::unique_ptr<TScreenReaderWatch> ScreenReader;
    std::unique_ptr<TGame> Game;
    // The cards on the window; made by FormCreate.
    std::unique_ptr<TBoardView> Board;
    // Keyboard play on the board; made after the cards, gone before them.
    std::unique_ptr<TBoardKeys> Keys;
    // The skin, lowest of all controls: picture, shape and drag surface.
    Toolkit::TCoolForm* CoolForm1 = nullptr;
    std::array<Toolkit::ImageControl*, 3> ub{};
    std::array<Toolkit::ImageControl*, 3> ts{};
    // The window's own buttons and the command column (Controls.cpp, Commands.cpp).
    Toolkit::TSmallButton* gomb_kilep = nullptr;
    Toolkit::TSmallButton* gomb_kicsinyit = nullptr;
    // The grown-ups' settings, left of minimise.
    Toolkit::TSmallButton* SettingsButton = nullptr;
    Toolkit::TPictureButton* new_ = nullptr;         // New game
    Toolkit::TPictureButton* LMDMMButton4 = nullptr; // High scores
    Toolkit::ImageControl* Image3 = nullptr;         // the sound switch
    Toolkit::TPictureButton* LMDMMButton3 = nullptr; // Pause
    Toolkit::TPictureButton* LMDMMButton1 = nullptr; // About
    Toolkit::TPictureButton* LMDMMButton2 = nullptr; // Visit homepage
    Toolkit::THintStyle* LMDShapeHint1 = nullptr;
    // Hands an address to the desktop's browser without waiting; replaced by tests.
    std::function<bool(const QUrl&)> OpenUrl;
    // The grown-ups' choices in effect.
    TGrownUpSettings Settings;
    // The players' names, for rounds of two.
    TPlayerNames Names;
    // Both players and whose turn it is, over the score display in a round of two.
    TScoreBoard* ScoreBoard = nullptr;
    // Plays a clip of hangok, as the game asks; replaced by tests.
    std::function<void(int)> ClipPlayer;

    // Makes the seven controls at their places, with their hints and handlers.
    void BuildControls();
    // The controls' hints in the language loaded now.
    void SetHints();
    // Image3 shows the sound switch as SoundOn has it.
    void ShowSoundSwitch();
    void gomb_kilepClick();
    void gomb_kilepMouseEnter();
    void gomb_kilepMouseExit();
    void gomb_kicsinyitClick();
    void gomb_kicsinyitMouseEnter();
    void gomb_kicsinyitMouseExit();
    // Opens the settings with the countdown stopped; what OK chose takes effect at once,
    // a new board size with the next round.
    void SettingsButtonClick();
    void SettingsButtonMouseEnter();
    void SettingsButtonMouseExit();
    // The Visit homepage button is there only while the grown-ups allow it.
    void ShowHomepageButton();
    // The New game question; true when it is answered OK.
    bool AskNewGame();
    // The six commands; each stops and restarts Timer1 by its own rule.
    void newClick();
    void Image1Click();
    void Image3Click();
    void Image2Click();
    void LMDMMButton1Click();
    void Image5Click();

    // Opens the settings, loads the high scores and the sound switch (a setting that
    // cannot be read is reported and its default used), then sets up the game's first
    // round and lays out its cards.
    void FormCreate();
    void FormShow();
    // Placed before the first showing: a window manager then maps it where it belongs.
    void setVisible(bool visible) override;
    // Moves the window into the screen's free area, so that its exit button and the commands
    // can be reached.
    void KeepOnScreen();
    // Loads the sound player; only the first call does anything.
    void OpenSound();
    // Loads the sound player, then plays the clips wanted while it was on its way and
    // says the names of the cards turned meanwhile, in that order.
    void SoundCame(const QList<int>& clips);
    // Puts the "Say the names" switch in effect.
    void SetSayNames(bool on);

    // Whatever shows a dialog makes it first: each is made on its first use, in a fraction
    // of a frame, so one never opened costs nothing.
    void EnsureDialog(TDialog which);
    // Every dialog exists afterwards.
    void EnsureDialogs();
    bool DialogsCreated = false;
    int DialogsMade = 0;
    bool SoundOpened() const { return FSoundOpened; }
    // The high-score table, with the countdown stopped while it is open and started
    // again only when it is closed with its button.
    void ShowHighScores() override;
    // The unicorn dialog with the bonus gained, until it is closed.
    void ShowUnicornBonus(qint32 bonus);

    // What the end of a round asks.
    bool Admits(qint32 score) override;
    bool PlayAgain(qint32 score) override;
    void EnterHighScore(qint32 score) override;
    void Quit() override;
    bool PlayAgainTogether(const TPlayerScores& scores) override;
    bool Ending() override;

    // The name of player 0 or 1 of a round of two: the computer's creature is the owl.
    QString PlayerName(int player) const;
    // "Your turn, Mia" or "Owl's turn".
    QString TurnText() const;
    // The score board shows the round's players, or goes for a round alone.
    void ShowPlayers();
    // Who plays and how the owl remembers, as the grown-ups chose: who plays from the next
    // round on, the memory at once.
    void ApplyPlayers();
    // The cards lettered in the language the grown-ups chose for them, at once.
    void ApplyCardLanguage();
    // The game in the language the grown-ups chose, at once: its translation loaded, the
    // dialogs made again, the hints, the skin's words and the cards in it.
    void ApplyLanguage();

signals:
    // The board has been painted for the first time.
    void FirstPainted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDigits(const std::array<Toolkit::ImageControl*, 3>& digits, qint32 value);

    bool FShown = false;
    bool FPlaced = false;
    bool FPainted = false;
    bool FSoundOpened = false;
    qint32 FShownBonus = -1, FShownScore = -1;
};

// The board a grown-up's choice of cards is dealt on: 3 x 4, 4 x 6, or 6 x 8.
TBoardShape BoardShapeOf(int cards);
// The players and memory a grown-up's choice stands for.
TPlayers PlayersOf(const QString& value);
TMemory MemoryOf(const QString& value);

// The words of the card faces in a language: empty for the game's.
std::function<QString(qint32)> CardWordsIn(const QString& language);
// The language those words are in, as a language tag ("pt-BR"); "en" for English.
QString CardLanguageTag(const QString& language);

// The one main window of the program.
extern TForm1* Form1;
