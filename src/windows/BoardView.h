#pragma once

#include "game/Game.h"
#include "media/PictureLists.h"
#include "toolkit/ImageControl.h"

#include <QObject>
#include <QPointer>
#include <vector>

// A card on the screen: the face or the common back, as the game's card n has it.
class TCardView : public Toolkit::ImageControl {
    Q_OBJECT
public:
    TCardView(QWidget* owner, TGame& game, const TPictureLists& lists, int n);

    const int Number;
    const QImage* BackBitmap = nullptr; // borrowed from hatlapok
    // The face the game's card has now, borrowed from kepek; null while undealt.
    const QImage* FaceBitmap() const;
    // Shows what the game's card shows.
    void Draw();

    void Click() override;

private:
    TGame& FGame;
    const TPictureLists& FLists;
};

// The board on the main window: one card view for each card of the game, laid out from
// the game's shape and drawn as the game tells.
class TBoardView : public QObject {
    Q_OBJECT
public:
    TBoardView(QWidget& window, TGame& game, const TPictureLists& lists);
    ~TBoardView() override;

    // Card n's view, 1 to the shape's count.
    TCardView& Card(int n) const { return *FCards[size_t(n)]; }
    int Count() const { return int(FCards.size()) - 1; }
    // The card's number, or 0 for anything that is not a card of this board.
    int NumberOf(const QObject* object) const;

    static constexpr QSize CardSize{74, 86};
    // How many times their size the cards are shown: twice where the board still fits
    // the felt so (drawn from the pictures at twice the density), else as they are.
    static int ZoomOf(const TBoardShape& shape);
    // Where card n lies on the window: rows 90 and columns 78 pixels apart (times the
    // zoom), the board centred on the place of six rows of eight.
    static QRect PlaceOf(const TBoardShape& shape, int n);

signals:
    // The views were made anew for another shape.
    void CardsMade();

private:
    void MakeCards();
    void DeleteCards();

    QWidget& FWindow;
    TGame& FGame;
    const TPictureLists& FLists;
    std::vector<QPointer<TCardView>> FCards;
};
