#pragma once

#include "toolkit/BitmapList.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

// Both players of a round of two, over the score display: each with their picture, name
// and score, the one whose turn it is lit in their colour. Screen readers read it as the
// turn and both scores.
class TScoreBoard : public QWidget {
    Q_OBJECT
public:
    // digits: the glyphs of the score display, borrowed.
    TScoreBoard(QWidget* parent, const Toolkit::BitmapList& digits);

    // Its place on the main window, over the score display and its caption.
    static constexpr QRect Place{655, 184, 92, 82};
    // Where player i's score shows on it: three glyphs 18 pixels apart from this top left.
    static constexpr QPoint ScoreAt(int player) { return {33, 17 + 41 * player}; }

    struct TPlayer {
        QString Name;
        qint32 Score = 0;
        // A picture of the player, or none: a disc of their colour with their initial.
        QImage Picture;
    };
    // Shows both players, player `turn` lit; tells a screen reader when the turn changed.
    void Show(const std::array<TPlayer, 2>& players, int turn, const QString& turnText);

    const std::array<TPlayer, 2>& Players() const { return FPlayers; }
    int Turn() const { return FTurn; }
    // "Your turn, Mia", "Owl's turn".
    const QString& TurnText() const { return FTurnText; }
    // Each player's colour: the lit row and their disc.
    static QColor ColourOf(int player);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Toolkit::BitmapList& FDigits;
    std::array<TPlayer, 2> FPlayers;
    int FTurn = -1;
    QString FTurnText;
};
