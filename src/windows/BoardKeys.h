#pragma once

#include "game/Game.h"
#include "toolkit/FocusRing.h"

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <utility>
#include <vector>

class TForm1;
class TCardView;
class QKeyEvent;
class QWindow;

// Plays the game from the keyboard. One card at a time is the board's place in the
// window's tab order; the arrow keys move that place and Enter or Space clicks the card
// there, through the card's own Click. The focus ring shows from the first key on and
// goes as soon as the mouse moves over the main window or is pressed on any of the
// program's windows.
//
// Left and Right follow the cards' numbers (the reading order: the end of a row goes on
// to the start of the next), Up and Down stay in the column, Home and End go to the
// first and last card; every move skips removed cards and stops at the board's edges.
//
// Tab and Shift+Tab go round the board and the command column (the settings button,
// New game, High scores, Sound on/off, Pause, About, Visit homepage); in the column Up
// and Down go to the command above or below, Left back to the board, and Enter or Space
// clicks the command. The game's shortcuts click their controls: Ctrl+N, Ctrl+H, P, M,
// F1, Ctrl+Q (the exit button), Ctrl+comma (the settings). Keys reach only the active window, so
// none of these acts while a dialog is open. Screen readers are told when a card turns, leaves or
// comes back, and when the bonus or the score changes.
class TBoardKeys : public QObject {
    Q_OBJECT
public:
    // Takes over the cards of form's board, which must have been made.
    explicit TBoardKeys(TForm1& form);
    ~TBoardKeys() override;

    // The number of the card that has the board's place.
    int Current() const { return FCurrent; }
    // Whether the keyboard was used last, so the focus ring is drawn.
    bool KeyboardShown() const { return FKeyboard; }
    const Toolkit::TFocusRing& Ring() const { return *FRing; }

    using TMove = TGame::TMove;
    // The card a move in a direction reaches from card `from`, as the game has it.
    int Neighbour(int from, TMove move) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCardView& Card(int n) const;
    bool OnBoard(int n) const;
    int NumberOf(QObject* card) const;
    // Gives the board's place to card n; the keyboard focus follows if the board has it.
    void MoveTo(int n);
    bool CardKey(QKeyEvent* key);
    bool CommandKey(QWidget* command, QKeyEvent* key);
    void AddShortcut(const QKeyCombination& keys, QObject* control);
    // Runs the shortcut's command if the key is one.
    bool ShortcutKey(QKeyEvent* key);
    void ShowKeyboard();
    void HideKeyboard();
    void UpdateRing();
    void CardRemoved(int n);
    void CardReturned(int n);
    void WatchWindow();
    void CountersChanged();
    // The cards' views take keys and focus in the board's order.
    void TakeCards();

    TForm1& FForm;
    QPointer<Toolkit::TFocusRing> FRing;
    // The command column, top to bottom.
    QList<QWidget*> FColumn;
    QList<std::pair<QKeyCombination, QPointer<QObject>>> FShortcuts;
    QPointer<QWindow> FWindow;
    // Cards whose leaving the board was handled, by number.
    std::vector<bool> FRemoved;
    int FCurrent = 1;
    bool FKeyboard = false;
    // The board had the focus when its last card left it; it takes it back with the next.
    bool FFocusWhenDealt = false;
    qint32 FBonus = 0, FScore = 0; // as last announced
    bool FHavePointer = false;
    QPoint FPointer;
};
