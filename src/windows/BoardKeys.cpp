#include "BoardKeys.h"

#include "Form1.h"

#include "toolkit/Accessible.h"
#include "toolkit/Application.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {

constexpr int Columns = 8;
constexpr int Rows = 6;

int RowOf(int n) {
    return (n - 1) / Columns;
}
int ColumnOf(int n) {
    return (n - 1) % Columns;
}

bool Plain(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TBoardKeys::TBoardKeys(TForm1& form) : FForm(form) {
    FRing = new Toolkit::TFocusRing(&form);
    FRing->setObjectName(QStringLiteral("FocusRing"));
    for (int n = 1; n <= 48; ++n) {
        TKartya& card = Card(n);
        card.setFocusPolicy(Qt::NoFocus);
        card.installEventFilter(this);
    }
    // Only the current card is in the tab order, so Tab leaves the board in one step.
    Card(FCurrent).setFocusPolicy(Qt::TabFocus);
    Card(FCurrent).setFocus(Qt::OtherFocusReason);
    form.installEventFilter(this);
    if (form.Game) {
        form.Game->CardTurned = [](TKartya& card) { Toolkit::AnnounceNameChange(&card); };
        form.Game->CountersChanged = [this] { CountersChanged(); };
        FBonus = form.Game->Bonus;
        FScore = form.Game->Score;
    }
}

TBoardKeys::~TBoardKeys() {
    if (FForm.Game) {
        FForm.Game->CardTurned = nullptr;
        FForm.Game->CountersChanged = nullptr;
    }
}

TKartya& TBoardKeys::Card(int n) const {
    return *FForm.Game->Cards[n];
}

bool TBoardKeys::OnBoard(int n) const {
    return !Card(n).isHidden();
}

int TBoardKeys::NumberOf(QObject* card) const {
    for (int n = 1; n <= 48; ++n)
        if (FForm.Game->Cards[n] == card)
            return n;
    return 0;
}

int TBoardKeys::Neighbour(int from, TMove move) const {
    switch (move) {
    case TMove::Right:
        for (int n = from + 1; n <= 48; ++n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::Left:
        for (int n = from - 1; n >= 1; --n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::First:
        for (int n = 1; n <= 48; ++n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::Last:
        for (int n = 48; n >= 1; --n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::Up:
    case TMove::Down: {
        const int step = move == TMove::Down ? 1 : -1;
        const int column = ColumnOf(from);
        // The column first; where it is empty that way, the nearest card of the
        // nearest row that has any, so no card is out of reach.
        for (int row = RowOf(from) + step; row >= 0 && row < Rows; row += step)
            if (const int n = row * Columns + column + 1; OnBoard(n))
                return n;
        for (int row = RowOf(from) + step; row >= 0 && row < Rows; row += step) {
            int best = 0;
            for (int c = 0; c < Columns; ++c) {
                const int n = row * Columns + c + 1;
                if (OnBoard(n) &&
                    (!best || std::abs(c - column) < std::abs(ColumnOf(best) - column)))
                    best = n;
            }
            if (best)
                return best;
        }
        return from;
    }
    }
    return from;
}

void TBoardKeys::MoveTo(int n) {
    if (n != FCurrent) {
        TKartya& old = Card(FCurrent);
        TKartya& now = Card(n);
        const bool hadFocus = FForm.focusWidget() == &old;
        now.setFocusPolicy(Qt::TabFocus);
        FCurrent = n;
        if (hadFocus)
            now.setFocus(Qt::OtherFocusReason);
        old.setFocusPolicy(Qt::NoFocus);
    }
    UpdateRing();
}

void TBoardKeys::ShowKeyboard() {
    FKeyboard = true;
    if (!OnBoard(FCurrent))
        MoveTo(Neighbour(FCurrent, TMove::First));
    if (FForm.focusWidget() != &Card(FCurrent) && OnBoard(FCurrent))
        Card(FCurrent).setFocus(Qt::OtherFocusReason);
    UpdateRing();
}

void TBoardKeys::HideKeyboard() {
    if (!FKeyboard)
        return;
    FKeyboard = false;
    UpdateRing();
}

void TBoardKeys::UpdateRing() {
    TKartya& card = Card(FCurrent);
    if (FKeyboard && OnBoard(FCurrent) && FForm.focusWidget() == &card)
        FRing->Surround(card.geometry(), Toolkit::TFocusRing::TShape::RoundedRect);
    else
        FRing->hide();
}

bool TBoardKeys::CardKey(QKeyEvent* key) {
    if (!Plain(key))
        return false;
    TMove move;
    switch (key->key()) {
    case Qt::Key_Left:
        move = TMove::Left;
        break;
    case Qt::Key_Right:
        move = TMove::Right;
        break;
    case Qt::Key_Up:
        move = TMove::Up;
        break;
    case Qt::Key_Down:
        move = TMove::Down;
        break;
    case Qt::Key_Home:
        move = TMove::First;
        break;
    case Qt::Key_End:
        move = TMove::Last;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key is one press, as a held mouse button is one click.
        if (key->isAutoRepeat())
            return true;
        if (!FKeyboard)
            ShowKeyboard();
        else if (OnBoard(FCurrent))
            Toolkit::RunHandler([card = &Card(FCurrent)] { card->Click(); }); // as a click does
        return true;
    default:
        return false;
    }
    // The first key only shows where the board's place is.
    if (!FKeyboard)
        ShowKeyboard();
    else
        MoveTo(Neighbour(FCurrent, move));
    return true;
}

void TBoardKeys::CardRemoved(int n) {
    Toolkit::AnnounceRemoval(&Card(n));
    if (n != FCurrent)
        return;
    int next = Neighbour(n, TMove::Right);
    if (next == n)
        next = Neighbour(n, TMove::Left);
    if (next != n) {
        MoveTo(next);
        return;
    }
    FFocusWhenDealt = FForm.focusWidget() == &Card(n);
    UpdateRing();
}

void TBoardKeys::CardReturned(int n) {
    Toolkit::AnnounceReturn(&Card(n));
    if (n == FCurrent && FFocusWhenDealt) {
        FFocusWhenDealt = false;
        Card(n).setFocus(Qt::OtherFocusReason);
    }
    UpdateRing();
}

void TBoardKeys::CountersChanged() {
    const TGame& game = *FForm.Game;
    if (game.Bonus != FBonus)
        Toolkit::AnnounceNameChange(FForm.ub[0]);
    if (game.Score != FScore)
        Toolkit::AnnounceNameChange(FForm.ts[0]);
    FBonus = game.Bonus;
    FScore = game.Score;
}

void TBoardKeys::WatchWindow() {
    QWindow* window = FForm.windowHandle();
    if (!window || window == FWindow)
        return;
    if (FWindow)
        FWindow->removeEventFilter(this);
    FWindow = window;
    // The window sees every pointer event, also those its controls do not track.
    window->installEventFilter(this);
}

bool TBoardKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow) {
        if (event->type() == QEvent::MouseMove && event->spontaneous()) {
            // Only a real movement counts: some systems repeat the pointer's place.
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            if (!FHavePointer || at != FPointer)
                HideKeyboard();
            FHavePointer = true;
            FPointer = at;
        } else if (event->type() == QEvent::MouseButtonPress) {
            FHavePointer = true;
            FPointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            HideKeyboard();
        }
        return false;
    }
    if (watched == &FForm) {
        if (event->type() == QEvent::Show)
            WatchWindow();
        // Keys meant for the window itself, when nothing in it has the focus; not those
        // that a control passed on.
        else if (event->type() == QEvent::KeyPress && OnBoard(FCurrent) &&
                 (!FForm.focusWidget() || FForm.focusWidget() == &FForm)) {
            Card(FCurrent).setFocus(Qt::OtherFocusReason);
            return CardKey(static_cast<QKeyEvent*>(event));
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
    case QEvent::Show:
        break;
    default:
        return false; // paints above all: not worth a look
    }
    const int n = NumberOf(watched);
    if (!n)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return CardKey(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            FKeyboard = true;
        UpdateRing();
        break;
    }
    case QEvent::FocusOut:
        UpdateRing();
        break;
    case QEvent::MouseButtonPress:
        HideKeyboard();
        // The keyboard goes on from the card the mouse chose.
        MoveTo(n);
        Card(n).setFocus(Qt::MouseFocusReason);
        break;
    case QEvent::Hide:
        if (Card(n).isHidden() && !FRemoved[n]) {
            FRemoved[n] = true;
            CardRemoved(n);
        }
        break;
    case QEvent::Show:
        if (FRemoved[n]) {
            FRemoved[n] = false;
            CardReturned(n);
        }
        break;
    default:
        break;
    }
    return false;
}
