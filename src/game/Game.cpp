#include "Game.h"

#include "toolkit/Application.h"
#include "toolkit/DialogFrame.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <chrono>

TTickCount SystemTickCount() {
    return [] {
        return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count());
    };
}

TGame::TGame(QWidget& board, const TPictureLists& lists) : Board(board), Lists(lists) {
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1000);
    QObject::connect(&Timer1, &QTimer::timeout, [this] { Timer1Timer(); });
    Timer1.start();
}

void TGame::InitGame() {
    SettingsStore = std::make_unique<TSettingsStore>();
    HighScoreTables = std::make_unique<THighScoreTables>(*SettingsStore);
    HighScoreList = &HighScoreTables->Table(48);
    try {
        HighScoreTables->LoadHighScores();
    } catch (const ERegistryException& e) {
        // The table is complete all the same: what could not be read took its default.
        Toolkit::ShowError(e.Message());
    }
    try {
        SoundOn = SettingsStore->ReadSwitch(SettingsSection, QStringLiteral("Sound"), true);
    } catch (const ERegistryException& e) {
        SoundOn = true;
        Toolkit::ShowError(e.Message());
    }
    for (int n = 1; n <= 48; ++n)
        Cards[n] = new TKartya(&Board, *this);
    CardsLeft = 48;
    SetBonus(300);
    SetScore(0);
    BuildBoard();
}

void TGame::SetFace(TKartya& card, qint32 face) {
    card.Tag = face;
    card.FaceBitmap = &Lists.kepek.Item(face);
}

void TGame::FlipUp(TKartya& card) {
    FirstCard = SecondCard;
    SecondCard = &card;
    ++OpenCount;
    card.SetPicture(*card.FaceBitmap);
    card.FaceUp = true;
    if (CardTurned)
        CardTurned(card);
}

void TGame::FlipDown(TKartya& card) {
    card.SetPicture(*card.BackBitmap);
    card.FaceUp = false;
    --OpenCount;
    if (CardTurned)
        CardTurned(card);
}

void TGame::Remove(TKartya& card) {
    card.hide();
    --OpenCount;
    --CardsLeft;
}

void TGame::DisableCards() {
    for (int n = 1; n <= 48; ++n)
        Cards[n]->Active = false;
}

void TGame::EnableCards() {
    for (int n = 1; n <= 48; ++n)
        Cards[n]->Active = true;
}

qint32 TGame::Draw(qint32 n) {
    Rng->Randomize(Clock());
    return Rng->Random(n);
}

void TGame::Deal() {
    for (int n = 1; n <= 48; ++n)
        Cards[n]->Tag = -1;
    const qint32 u = Draw(24) + 1;
    for (int pass = 0; pass < 2; ++pass) {
        for (qint32 i = 1; i <= 24; ++i) {
            int p = Draw(48) + 1;
            while (Cards[p]->Tag != -1)
                p = p == 48 ? 1 : p + 1;
            Cards[p]->Tag = i == u ? 0 : i;
            SetFace(*Cards[p], Cards[p]->Tag);
        }
    }
}

void TGame::PlaceCard(int top, int left, int n) {
    TKartya& card = *Cards[n];
    card.move(left, top);
    card.setParent(&Board);
    card.show();
}

void TGame::BuildBoard() {
    Deal();
    for (int n = 1; n <= 48; ++n) {
        const int r = (n - 1) / 8, c = (n - 1) % 8;
        PlaceCard(90 * r + 14, 78 * c + 14, n);
    }
}

void TGame::ShowDigits(const std::array<Toolkit::ImageControl*, 3>& digits, qint32 value) {
    const qint32 parts[3] = {value / 100, (value % 100) / 10, value % 10};
    for (int i = 0; i < 3; ++i)
        if (digits[i])
            digits[i]->SetPicture(Lists.szamjegyek.Item(parts[i]));
}

void TGame::SetBonus(qint32 value) {
    Bonus = std::min(std::max(value, 0), 999);
    ShowDigits(BonusDigits, Bonus);
    if (CountersChanged)
        CountersChanged();
}

void TGame::SetScore(qint32 value) {
    Score = std::min(std::max(value, 0), 999);
    ShowDigits(ScoreDigits, Score);
    if (CountersChanged)
        CountersChanged();
}

void TGame::Timer1Timer() {
    if (Bonus > 0)
        SetBonus(Bonus - 1);
}

void TGame::Timer1On() {
    if (!Timer1.isActive())
        Timer1.start();
}

void TGame::Timer1Off() {
    Timer1.stop();
}

void TGame::WaitMs(qint32 ms) {
    Toolkit::NestedLoop nested;
    const quint32 t0 = TickCount();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const quint32 elapsed = TickCount() - t0; // modulo 2^32: survives the wrap
        if (qint64(elapsed) >= qint64(ms))
            return;
        // Sleep until the next event or the deadline, whichever comes first.
        wake.start(int(qint64(ms) - qint64(elapsed)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void TGame::PlayClip(int n) {
    if (SoundOn && ClipPlayer)
        ClipPlayer(n);
}

void TGame::Click(TKartya& card) {
    if (!card.Active)
        return;
    if (!card.FaceUp) {
        PlayClip(0);
        FlipUp(card);
    }
    if (OpenCount == 2)
        EvaluatePair();
}

void TGame::EvaluatePair() {
    DisableCards();
    if (NewButton)
        NewButton->Tag = 0;
    const qint32 face = FirstCard->Tag;
    if (face == SecondCard->Tag) {
        if (face != 0)
            SetScore(Score + 10);
        PlayClip(face != 0 ? 1 : 2);
        WaitMs(500);
        Remove(*FirstCard);
        Remove(*SecondCard);
        if (FirstCard->Tag == 0) {
            SetScore(Score + Bonus);
            const qint32 gained = Bonus;
            SetBonus(0);
            if (ShowUnicornBonus)
                ShowUnicornBonus(gained);
        }
    } else {
        SetScore(Score - 1);
        WaitMs(1000);
        FlipDown(*FirstCard);
        FlipDown(*SecondCard);
    }
    EnableCards();
    if (NewButton)
        NewButton->Tag = 1;
    if (CardsLeft == 0)
        EndRound();
}

void TGame::EndRound() {
    if (!HighScoreList->Admits(Score)) {
        const int result = ShowRoundWon ? ShowRoundWon(Score) : Toolkit::mrCancel;
        if (result == Toolkit::mrOk) {
            Timer1On();
            ResetBoard();
            Deal();
        } else {
            Toolkit::Terminate();
        }
        return;
    }
    if (EnterHighScore)
        EnterHighScore(Score);
    PlayClip(3);
    if (ShowHighScores)
        ShowHighScores();
    ResetBoard();
    Deal();
}

void TGame::ResetBoard() {
    for (int n = 1; n <= 48; ++n) {
        TKartya& card = *Cards[n];
        if (card.FaceUp)
            FlipDown(card);
        if (card.isHidden())
            card.show();
    }
    if (NewButton)
        NewButton->Tag = 1;
    OpenCount = 0;
    CardsLeft = 48;
    SetBonus(300);
    SetScore(0);
}
