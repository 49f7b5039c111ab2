#include "BoardKeys.h"

#include "Form1.h"

#include "toolkit/Accessible.h"
#include "toolkit/Application.h"
#include "toolkit/KeyPlace.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

bool Plain(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Tells of every mouse press on any of the program's windows, its dialogs' too.
class TPressWatcher : public QObject {
public:
    TPressWatcher(QObject* parent, std::function<void()> pressed)
        : QObject(parent), FPressed(std::move(pressed)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType())
            FPressed();
        return false;
    }

private:
    std::function<void()> FPressed;
};

} // namespace

TBoardKeys::TBoardKeys(TForm1& form) : FForm(form) {
    // A dialog answered by the mouse leaves the ring hidden when the board is back.
    new TPressWatcher(this, [this] { HideKeyboard(); });
    FRing = new Toolkit::TFocusRing(&form);
    FRing->setObjectName(QStringLiteral("FocusRing"));
    // The column in the tab order, then the cards in their order: only the current one
    // takes the focus, so Tab leaves the board in one step.
    for (QWidget* command :
         {static_cast<QWidget*>(form.SettingsButton), static_cast<QWidget*>(form.new_),
          static_cast<QWidget*>(form.LMDMMButton4), static_cast<QWidget*>(form.Image3),
          static_cast<QWidget*>(form.LMDMMButton3), static_cast<QWidget*>(form.LMDMMButton1),
          static_cast<QWidget*>(form.LMDMMButton2)})
        if (command) {
            command->setFocusPolicy(Qt::TabFocus);
            command->installEventFilter(this);
            if (!FColumn.isEmpty())
                QWidget::setTabOrder(FColumn.last(), command);
            FColumn.append(command);
        }
    TakeCards();
    connect(form.Board.get(), &TBoardView::CardsMade, this, [this] {
        FCurrent = 1;
        TakeCards();
        UpdateRing();
    });

    // Taken from the keys that reach the main window, not from Qt's shortcut map: only
    // the active window sees them, and a dialog's keys are never looked at.
    AddShortcut(Qt::CTRL | Qt::Key_N, form.new_);
    AddShortcut(Qt::CTRL | Qt::Key_H, form.LMDMMButton4);
    AddShortcut(QKeyCombination(Qt::Key_P), form.LMDMMButton3);
    AddShortcut(QKeyCombination(Qt::Key_M), form.Image3);
    AddShortcut(QKeyCombination(Qt::Key_F1), form.LMDMMButton1);
    AddShortcut(Qt::CTRL | Qt::Key_Q, form.gomb_kilep);
    AddShortcut(Qt::CTRL | Qt::Key_Comma, form.SettingsButton);
    if (form.Image3)
        connect(form.Image3, &Toolkit::ImageControl::Clicked, this, [image = form.Image3] {
            // After the switch's handler, which may end early on a store error.
            QTimer::singleShot(0, image, [image] { Toolkit::AnnounceCheckedChange(image); });
        });

    form.installEventFilter(this);
    const TGame& game = *form.Game;
    connect(&game, &TGame::CardTurned, this,
            [this](int n) { Toolkit::AnnounceNameChange(&Card(n)); });
    connect(&game, &TGame::CountersChanged, this, &TBoardKeys::CountersChanged);
    FBonus = game.Bonus;
    FScore = game.Score;
}

TBoardKeys::~TBoardKeys() = default;

void TBoardKeys::TakeCards() {
    const TBoardView& board = *FForm.Board;
    FRemoved.assign(size_t(board.Count()) + 1, false);
    for (int n = 1; n <= board.Count(); ++n) {
        TCardView& card = Card(n);
        card.setFocusPolicy(Qt::NoFocus);
        card.installEventFilter(this);
    }
    // The board has the focus from the start, at card 1.
    Card(FCurrent).setFocusPolicy(Qt::TabFocus);
    Card(FCurrent).setFocus(Qt::OtherFocusReason);
    // The column in the tab order, then the cards in their order: only the current one
    // takes the focus, so Tab leaves the board in one step.
    if (!FColumn.isEmpty())
        QWidget::setTabOrder(FColumn.last(), &Card(1));
    for (int n = 1; n < board.Count(); ++n)
        QWidget::setTabOrder(&Card(n), &Card(n + 1));
}

TCardView& TBoardKeys::Card(int n) const {
    return FForm.Board->Card(n);
}

bool TBoardKeys::OnBoard(int n) const {
    return FForm.Game->OnBoard(n);
}

int TBoardKeys::NumberOf(QObject* card) const {
    return FForm.Board->NumberOf(card);
}

int TBoardKeys::Neighbour(int from, TMove move) const {
    return FForm.Game->Neighbour(from, move);
}

void TBoardKeys::MoveTo(int n) {
    if (n != FCurrent) {
        TCardView& old = Card(FCurrent);
        TCardView& now = Card(n);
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
    TCardView& card = Card(FCurrent);
    QWidget* focus = FForm.focusWidget();
    if (FKeyboard && OnBoard(FCurrent) && focus == &card)
        FRing->Surround(card.geometry(), Toolkit::TFocusRing::TShape::RoundedRect);
    else if (FKeyboard && FColumn.contains(focus) && !focus->isHidden())
        FRing->Surround(focus->geometry(), Toolkit::TFocusRing::TShape::Ellipse);
    else
        FRing->hide();
}

void TBoardKeys::AddShortcut(const QKeyCombination& keys, QObject* control) {
    if (control)
        FShortcuts.append({keys, control});
}

bool TBoardKeys::ShortcutKey(QKeyEvent* key) {
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
    // Matched by the letter first, then by the key's place where the layout has no such
    // letter.
    std::optional<QKeyCombination> placed;
    bool placeLooked = false;
    const auto matches = [&](const QKeyCombination& keys) {
        if (keys == pressed)
            return true;
        if (!placeLooked) {
            placeLooked = true;
            placed = Toolkit::UsLetterAtPlace(*key);
        }
        return placed && keys == *placed;
    };
    for (const auto& [keys, control] : FShortcuts) {
        if (!control || !matches(keys))
            continue;
        // A held key is one press, as a held mouse button is one click.
        if (key->isAutoRepeat())
            return true;
        if (auto* image = qobject_cast<Toolkit::ImageControl*>(control.data()))
            Toolkit::RunHandler([image] { image->Click(); });
        else if (auto* small = qobject_cast<Toolkit::TSmallButton*>(control.data()))
            Toolkit::RunHandler([small] { emit small->Clicked(); });
        return true;
    }
    return false;
}

bool TBoardKeys::CommandKey(QWidget* command, QKeyEvent* key) {
    if (!Plain(key))
        return false;
    const qsizetype at = FColumn.indexOf(command);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (key->isAutoRepeat())
            return true;
        if (!FKeyboard)
            ShowKeyboard();
        else if (auto* image = qobject_cast<Toolkit::ImageControl*>(command))
            Toolkit::RunHandler([image] { image->Click(); });
        else if (auto* small = qobject_cast<Toolkit::TSmallButton*>(command))
            Toolkit::RunHandler([small] { emit small->Clicked(); });
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        FKeyboard = true;
        // A command that is not there (Visit homepage, turned off) is passed over.
        const qsizetype step = key->key() == Qt::Key_Up ? -1 : 1;
        for (qsizetype to = at + step; to >= 0 && to < FColumn.size(); to += step)
            if (!FColumn[to]->isHidden()) {
                FColumn[to]->setFocus(Qt::OtherFocusReason);
                break;
            }
        UpdateRing();
        return true;
    }
    case Qt::Key_Left:
        FKeyboard = true;
        if (OnBoard(FCurrent))
            Card(FCurrent).setFocus(Qt::OtherFocusReason);
        UpdateRing();
        return true;
    default:
        return false;
    }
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
        else if (event->type() == QEvent::KeyPress) {
            // Every key of the window that no control took, shortcuts first.
            auto* key = static_cast<QKeyEvent*>(event);
            if (ShortcutKey(key))
                return true;
            // Keys meant for the window itself, when nothing in it has the focus.
            if (OnBoard(FCurrent) && (!FForm.focusWidget() || FForm.focusWidget() == &FForm)) {
                Card(FCurrent).setFocus(Qt::OtherFocusReason);
                return CardKey(key);
            }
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
    if (auto* command = qobject_cast<QWidget*>(watched); command && FColumn.contains(command)) {
        if (event->type() == QEvent::KeyPress)
            return CommandKey(command, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                FKeyboard = true;
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            UpdateRing();
        return false;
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
    // A card leaves the screen before Qt takes the focus from it: the board's place goes
    // to the next card first, so the focus stays on the board.
    case QEvent::Hide:
        if (!OnBoard(n) && !FRemoved[size_t(n)]) {
            FRemoved[size_t(n)] = true;
            CardRemoved(n);
        }
        break;
    case QEvent::Show:
        if (FRemoved[size_t(n)]) {
            FRemoved[size_t(n)] = false;
            CardReturned(n);
        }
        break;
    default:
        break;
    }
    return false;
}
