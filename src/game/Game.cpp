/*
 * Holds the board and runs its rounds. Click passes a card to TurnUp, and the second open card
 * leads to EvaluatePair, which scores, waits, clears or turns back the pair, then ends the round
 * or starts the creature's turn. The creature plays through the same TurnUp. Busy and the cards'
 * Active flags keep clicks and new rounds out meanwhile, and signals report each change. The
 * constructor only makes the cards; InitGame or NextBoard deals them.
 */
#include "Game.h"

#include <algorithm>
#include <cstdlib>

TGame::TGame(TGameClock& clock, TRoundHost* host, TBoardShape shape)
    : Shape(shape.Valid() ? shape : StandardBoard), Time(clock), Host(host) {
    Time.Tick = [this] { Timer1Timer(); };
    NextShape = Shape;
    MakeCards();
    Timer1On();
}

TGame::~TGame() {
    // The clock may outlive the game.
    Time.Tick = nullptr;
}

// One entry more than there are cards, so that Cards[n] is card n: 49 entries for 48 cards. The
// two card pointers are cleared because they point into the storage being refilled.
void TGame::MakeCards() {
    Cards.assign(size_t(Shape.Count()) + 1, TKartya{});
    for (int n = 1; n <= Shape.Count(); ++n)
        Cards[size_t(n)].Number = n;
    FirstCard = SecondCard = nullptr;
    OpenCount = 0;
    CardsLeft = Shape.Count();
    Computer.Clear(Shape.Count());
}

// Expects freshly made cards: unlike ResetBoard, it turns none down and brings none back.
void TGame::InitGame() {
    CardsLeft = Shape.Count();
    Players = NextPlayers;
    Turn = 0;
    PlayerScores = {};
    SetBonus(300);
    SetScore(0);
    if (Players != TPlayers::One)
        emit TurnChanged(0);
    Deal();
}

void TGame::SetShape(TBoardShape shape) {
    if (Busy || !shape.Valid())
        return;
    Shape = NextShape = shape;
    MakeCards();
    // Sent before the reset and the deal, so listeners know the new size before any signal about
    // its cards.
    emit ShapeChanged();
    ResetBoard();
    Deal();
}

void TGame::SetFace(TKartya& card, qint32 face) {
    card.Tag = face;
}

void TGame::FlipUp(TKartya& card) {
    Untouched = false;
    // The last two cards turned shift along: after cards 5 and 12, FirstCard is 5 and SecondCard
    // is 12. FirstCard may be left from an earlier pair until OpenCount reaches 2.
    FirstCard = SecondCard;
    SecondCard = &card;
    ++OpenCount;
    card.FaceUp = true;
    // The creature sees every card turned up, its own and the child's.
    if (Players == TPlayers::Computer)
        Computer.Saw(card.Number, card.Tag);
    emit CardTurned(card.Number);
}

void TGame::FlipDown(TKartya& card) {
    card.FaceUp = false;
    --OpenCount;
    emit CardTurned(card.Number);
}

// FaceUp stays set on a removed card; ResetBoard turns it down before bringing it back.
void TGame::Remove(TKartya& card) {
    card.Gone = true;
    --OpenCount;
    --CardsLeft;
    Computer.Gone(card.Number);
    emit CardGone(card.Number);
}

void TGame::DisableCards() {
    for (int n = 1; n <= Shape.Count(); ++n)
        Cards[size_t(n)].Active = false;
}

void TGame::EnableCards() {
    for (int n = 1; n <= Shape.Count(); ++n)
        Cards[size_t(n)].Active = true;
}

qint32 TGame::Draw(qint32 n) {
    Rng->Randomize(Clock());
    return Rng->Random(n);
}

void TGame::Deal() {
    const int count = Shape.Count();
    const int pairs = Shape.Pairs();
    // A Tag of -1 marks a place still free for the loops below.
    for (int n = 1; n <= count; ++n)
        Cards[size_t(n)].Tag = -1;
    // A smaller board takes its creatures at random from all there are, none twice; the
    // whole board has room for every one of them.
    std::vector<qint32> faces(static_cast<size_t>(Faces));
    for (qint32 f = 0; f < Faces; ++f)
        faces[size_t(f)] = f + 1;
    // A partial shuffle: each step swaps one creature from the part not yet drawn into place i, so
    // only the first pairs entries are settled.
    if (pairs < Faces)
        for (qint32 i = 0; i < pairs; ++i)
            std::swap(faces[size_t(i)], faces[size_t(i + Draw(Faces - i))]);
    // Pair u becomes the unicorn, and the creature that stood there sits this deal out.
    const qint32 u = Draw(pairs) + 1;
    // Each pass lays every pair's face once, which gives two cards of each.
    for (int pass = 0; pass < 2; ++pass) {
        for (qint32 i = 1; i <= pairs; ++i) {
            int p = Draw(count) + 1;
            // A taken place moves on to the next free one, wrapping from the last card to 1. It
            // ends because two passes of pairs fill exactly count places.
            while (Cards[size_t(p)].Tag != -1)
                p = p == count ? 1 : p + 1;
            SetFace(Cards[size_t(p)], i == u ? 0 : faces[size_t(i - 1)]);
        }
    }
    Untouched = true;
    Computer.Clear(count);
    emit Dealt();
}

void TGame::SetBonus(qint32 value) {
    Bonus = std::min(std::max(value, 0), 999);
    emit CountersChanged();
}

void TGame::SetScore(qint32 value) {
    // Held to 0 to 999: a miss at 0 stays 0, and 995 plus 10 gives 999.
    Score = std::min(std::max(value, 0), 999);
    if (Players != TPlayers::One)
        PlayerScores[size_t(Turn)] = Score;
    emit CountersChanged();
}

void TGame::Timer1Timer() {
    if (Bonus > 0)
        SetBonus(Bonus - 1);
}

void TGame::Timer1On() {
    if (!Time.Ticking())
        Time.StartTicks();
}

void TGame::Timer1Off() {
    Time.StopTicks();
}

void TGame::PlayClip(int n) {
    if (SoundOn)
        emit ClipWanted(n);
}

void TGame::SetBusy(bool busy) {
    // A repeated value sends no signal, so nested calls are harmless.
    if (Busy == busy)
        return;
    Busy = busy;
    emit BusyChanged(busy);
}

void TGame::Click(int n) {
    if (n < 1 || n > Shape.Count())
        return;
    TKartya& card = Cards[size_t(n)];
    // A gone card cannot be clicked on screen; nor may a command that names it.
    if (!card.Active || card.Gone)
        return;
    // The creature's turn is its own, and cannot be hurried.
    if (ComputerTurn() || FComputerPlaying)
        return;
    TurnUp(card);
}

void TGame::TurnUp(TKartya& card) {
    if (!card.FaceUp) {
        PlayClip(0);
        FlipUp(card);
    }
    // Clicking the single open card again leaves OpenCount at 1, so nothing is evaluated.
    if (OpenCount == 2)
        EvaluatePair();
}

void TGame::EvaluatePair() {
    DisableCards();
    // SetShape and NewRound refuse while Busy, so neither can rebuild or reset the cards during
    // the waits, while first and second still refer to them.
    SetBusy(true);
    TKartya& first = *FirstCard;
    TKartya& second = *SecondCard;
    const qint32 face = first.Tag;
    if (face == second.Tag) {
        // The unicorn earns the remaining bonus below instead of the ten points: a score of 40
        // with 120 left becomes 160.
        if (face != 0)
            SetScore(Score + 10);
        emit PairResolved(first.Number, second.Number, true);
        PlayClip(face != 0 ? 1 : 2);
        WaitMs(500);
        Remove(first);
        Remove(second);
        if (first.Tag == 0) {
            SetScore(Score + Bonus);
            // Kept for the signal, since the next line clears Bonus.
            const qint32 gained = Bonus;
            SetBonus(0);
            emit UnicornFound(gained);
        }
    } else {
        // Charged before PassTurn, so the point comes off the player who missed. A match does not
        // pass the turn.
        SetScore(Score - 1);
        emit PairResolved(first.Number, second.Number, false);
        WaitMs(1000);
        FlipDown(first);
        FlipDown(second);
        if (Players != TPlayers::One)
            PassTurn();
    }
    EnableCards();
    // Must come before EndRound, whose next board may have a new shape, and SetShape does nothing
    // while Busy.
    SetBusy(false);
    if (CardsLeft == 0)
        EndRound();
    else if (ComputerTurn())
        PlayComputer();
}

void TGame::PassTurn() {
    Turn = 1 - Turn;
    // SetScore has already stored the other side's score, so nothing needs saving here. With
    // scores 29 and 12, passing from player 0 shows 12.
    Score = PlayerScores[size_t(Turn)];
    emit CountersChanged();
    emit TurnChanged(Turn);
}

void TGame::PlayComputer() {
    // Its own pairs are evaluated from inside this loop.
    if (FComputerPlaying)
        return;
    FComputerPlaying = true;
    // Taking the last pair can deal a new board from inside TurnUp. ResetBoard then raises FRound,
    // and this loop stops instead of playing on in the new round.
    const quint64 round = FRound;
    const auto stopped = [&] { return round != FRound || (Host && Host->Ending()); };
    while (!stopped() && CardsLeft > 0 && ComputerTurn()) {
        // Nothing may start a new round or turn a card while the creature plays.
        DisableCards();
        SetBusy(true);
        Computer.Fade();
        const int first = Computer.ChooseFirst(*this);
        WaitMs(ComputerPace);
        if (stopped() || first == 0)
            break;
        TurnUp(Cards[size_t(first)]);
        WaitMs(ComputerPace);
        // Chosen only once the first card is up, because ChooseSecond reads its face from the
        // board.
        const int second = stopped() ? 0 : Computer.ChooseSecond(*this, first);
        if (second == 0)
            break;
        // This opens the second card, so the pair is settled before TurnUp returns; after a miss
        // the turn has passed and the loop ends.
        TurnUp(Cards[size_t(second)]);
    }
    FComputerPlaying = false;
}

// Score is used before NextBoard, which sets it back to 0. Without a host the next board follows
// at once.
void TGame::EndRound() {
    emit RoundOver(Score);
    if (Players != TPlayers::One) {
        EndRoundOfTwo();
        return;
    }
    if (!Host) {
        NextBoard();
        return;
    }
    if (!Host->Admits(Score)) {
        if (Host->PlayAgain(Score)) {
            Timer1On();
            NextBoard();
        } else {
            Host->Quit();
        }
        return;
    }
    Host->EnterHighScore(Score);
    PlayClip(3);
    Host->ShowHighScores();
    NextBoard();
}

void TGame::EndRoundOfTwo() {
    // The winner is cheered, as a high score is.
    PlayClip(3);
    if (!Host || Host->PlayAgainTogether(PlayerScores)) {
        Timer1On();
        NextBoard();
    } else {
        Host->Quit();
    }
}

void TGame::ResetBoard() {
    ++FRound;
    for (int n = 1; n <= Shape.Count(); ++n) {
        TKartya& card = Cards[size_t(n)];
        if (card.FaceUp)
            FlipDown(card);
        if (card.Gone) {
            card.Gone = false;
            emit CardReturned(n);
        }
    }
    SetBusy(false);
    // Turning down removed cards, which Remove had already counted out, takes OpenCount below
    // zero, so it is set afresh after the loop.
    OpenCount = 0;
    CardsLeft = Shape.Count();
    // Players and Turn are set before SetScore, which uses them to decide where the score is
    // stored.
    Players = NextPlayers;
    Turn = 0;
    PlayerScores = {};
    SetBonus(300);
    SetScore(0);
    if (Players != TPlayers::One)
        emit TurnChanged(0);
}

void TGame::NewRound() {
    if (Busy)
        return;
    NextBoard();
}

void TGame::SetNextShape(TBoardShape shape) {
    if (shape.Valid())
        NextShape = shape;
}

void TGame::NextBoard() {
    if (NextShape.Valid() && NextShape != Shape) {
        // SetShape resets and deals by itself, hence the return.
        SetShape(NextShape);
        return;
    }
    ResetBoard();
    Deal();
}

int TGame::Neighbour(int from, TMove move) const {
    const int count = Shape.Count();
    switch (move) {
    case TMove::Right:
        // Runs on in number order across row ends: on eight columns, Right from 8 reaches 9.
        for (int n = from + 1; n <= count; ++n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::Left:
        for (int n = from - 1; n >= 1; --n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::First:
        for (int n = 1; n <= count; ++n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::Last:
        for (int n = count; n >= 1; --n)
            if (OnBoard(n))
                return n;
        return from;
    case TMove::Up:
    case TMove::Down: {
        const int step = move == TMove::Down ? 1 : -1;
        // From card 12 on the standard board (row 1, column 3), Down tries 20, 28, 36 and 44.
        const int column = Shape.ColumnOf(from);
        // The column first; where it is empty that way, the nearest card of the
        // nearest row that has any, so no card is out of reach.
        for (int row = Shape.RowOf(from) + step; row >= 0 && row < Shape.Rows; row += step)
            if (const int n = Shape.NumberAt(row, column); OnBoard(n))
                return n;
        for (int row = Shape.RowOf(from) + step; row >= 0 && row < Shape.Rows; row += step) {
            int best = 0;
            for (int c = 0; c < Shape.Columns; ++c) {
                const int n = Shape.NumberAt(row, c);
                // The strict comparison gives a tie to the left: from column 3, column 1 wins over
                // column 5.
                if (OnBoard(n) &&
                    (!best || std::abs(c - column) < std::abs(Shape.ColumnOf(best) - column)))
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
