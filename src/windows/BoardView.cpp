/*
 * Puts the game's cards on the window and passes clicks on them back to the game. Each view reads
 * its card's state only when it draws, so the game's signals drive what is seen: a card that turns
 * is redrawn, one that goes is hidden, one that returns is shown. A new shape replaces all the
 * views before CardsMade goes out, so listeners find the new ones.
 */
#include "BoardView.h"

TCardView::TCardView(QWidget* owner, TGame& game, const TPictureLists& lists, int n)
    : ImageControl(owner), Number(n), FGame(game), FLists(lists) {
    BackBitmap = &lists.hatlapok.Item(2);
    SetTransparent(true);
    resize(TBoardView::CardSize);
    Draw();
}

const QImage* TCardView::FaceBitmap() const {
    const qint32 face = FGame.Cards[size_t(Number)].Tag;
    return face >= 0 && face < FLists.kepek.Count() ? &FLists.kepek.Item(face) : nullptr;
}

void TCardView::Draw() {
    // A face is only asked for when it shows: it may be made then.
    const QImage* face = FGame.Cards[size_t(Number)].FaceUp ? FaceBitmap() : nullptr;
    // A face-up card whose Tag lies outside kepek shows the back too.
    SetPicture(face ? *face : *BackBitmap);
}

void TCardView::Click() {
    ImageControl::Click();
    FGame.Click(Number);
}

TBoardView::TBoardView(QWidget& window, TGame& game, const TPictureLists& lists)
    : FWindow(window), FGame(game), FLists(lists) {
    MakeCards();
    connect(&game, &TGame::CardTurned, this, [this](int n) { Card(n).Draw(); });
    connect(&game, &TGame::CardGone, this, [this](int n) { Card(n).hide(); });
    connect(&game, &TGame::CardReturned, this, [this](int n) { Card(n).show(); });
    connect(&game, &TGame::ShapeChanged, this, [this] {
        MakeCards();
        emit CardsMade();
    });
}

TBoardView::~TBoardView() {
    DeleteCards();
}

void TBoardView::DeleteCards() {
    // Out of the list before they go: a focused card tells the keys as it goes, and they
    // look its number up here while it is half destroyed.
    std::vector<QPointer<TCardView>> old;
    old.swap(FCards);
    // A view the window has already destroyed reads as null here, and deleting null does nothing.
    for (const auto& card : old)
        delete card.data();
}

void TBoardView::MakeCards() {
    DeleteCards();
    // Slot 0 is a filler, so card n sits at index n; Count() leaves it out.
    FCards.assign(1, nullptr);
    const TBoardShape& shape = FGame.Shape;
    for (int n = 1; n <= shape.Count(); ++n) {
        auto* card = new TCardView(&FWindow, FGame, FLists, n);
        card->SetZoom(ZoomOf(shape));
        card->move(PlaceOf(shape, n).topLeft());
        card->setVisible(!FGame.Cards[size_t(n)].Gone);
        FCards.push_back(card);
    }
}

// During DeleteCards the list is empty and Count() is -1, so a dying card gets 0.
int TBoardView::NumberOf(const QObject* object) const {
    for (int n = 1; n <= Count(); ++n)
        if (FCards[size_t(n)] == object)
            return n;
    return 0;
}

int TBoardView::ZoomOf(const TBoardShape& shape) {
    const bool twice =
        2 * shape.Columns <= StandardBoard.Columns && 2 * shape.Rows <= StandardBoard.Rows;
    return twice ? 2 : 1;
}

QRect TBoardView::PlaceOf(const TBoardShape& shape, int n) {
    const int zoom = ZoomOf(shape);
    // Half the unused width goes to the left: 6 columns of 8 at zoom 1 give 14 + 2 * 78 / 2 = 92.
    const int left = 14 + (StandardBoard.Columns - shape.Columns * zoom) * 78 / 2;
    const int top = 14 + (StandardBoard.Rows - shape.Rows * zoom) * 90 / 2;
    return {QPoint(left + 78 * zoom * shape.ColumnOf(n), top + 90 * zoom * shape.RowOf(n)),
            CardSize * zoom};
}
