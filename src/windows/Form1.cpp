#include "Form1.h"

#include "BoardAccessible.h"
#include "BoardKeys.h"
#include "Form11.h"
#include "Form5.h"
#include "Form6.h"
#include "Windows.h"

#include "DialogParts.h"
#include "HighScoreDialogs.h"

#include "game/CardNames.h"
#include "media/Skins.h"
#include "toolkit/Application.h"
#include "toolkit/Translations.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      Speaker([this] { return Player ? Player->Voice() : nullptr; }) {
    InstallBoardAccessibility();
    Form1 = this;
    setWindowTitle(QStringLiteral("Tumbalo"));
    setFixedSize(760, 564);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CoolForm1 = new Toolkit::TCoolForm(this);
    CoolForm1->SetPicture(Skin(TSkinId::Main).Picture);
    CoolForm1->SetMask2(Skin(TSkinId::Main).Mask2);
    // The skin covers the whole window, so its first paint is the board's.
    CoolForm1->installEventFilter(this);
    Lists = LoadPictureLists(FaceName);
    Game = std::make_unique<TGame>(GameClock, this);
    const int digitLeft[3] = {668, 693, 718};
    for (int i = 0; i < 3; ++i) {
        ub[i] = new Toolkit::ImageControl(this);
        ub[i]->setGeometry(digitLeft[i], 145, 16, 20);
        ts[i] = new Toolkit::ImageControl(this);
        ts[i]->setGeometry(digitLeft[i], 229, 16, 20);
    }
    ScoreBoard = new TScoreBoard(this, Lists.szamjegyek);
    ScoreBoard->hide();
    // Only the display whose number changed is drawn again.
    connect(Game.get(), &TGame::CountersChanged, this, [this] {
        if (Game->Bonus != FShownBonus)
            ShowDigits(ub, FShownBonus = Game->Bonus);
        if (Game->Score != FShownScore)
            ShowDigits(ts, FShownScore = Game->Score);
        ShowPlayers();
    });
    connect(Game.get(), &TGame::TurnChanged, this, &TForm1::ShowPlayers);
    BuildControls();
    // Each clip is unpacked when it is first played.
    hangok = LoadClips();
    // The sound libraries are loaded later: they take longer to load than the board
    // takes to show. The game's start loads them on a thread of its own instead.
    ClipPlayer = [this](int n) {
        if (!FSoundOpened) {
            QMetaObject::invokeMethod(
                this, [this, n] { SoundCame({n}); }, Qt::QueuedConnection);
            return;
        }
        if (Player)
            Player->Play(n);
    };
    connect(Game.get(), &TGame::ClipWanted, this, [this](int n) {
        if (ClipPlayer)
            ClipPlayer(n);
    });
    connect(Game.get(), &TGame::UnicornFound, this, &TForm1::ShowUnicornBonus);
    // After the card's clip: the name follows the click, in the language the cards are
    // lettered in.
    Speaker.SetWords(CardLanguageTag({}), FaceName, 25);
    connect(Game.get(), &TGame::CardTurned, this, [this](int n) {
        const TKartya& card = Game->Cards[size_t(n)];
        if (card.FaceUp && !card.Gone)
            Speaker.CardTurnedUp(card.Tag);
    });
    FormCreate();
    Keys = std::make_unique<TBoardKeys>(*this);
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate() {
    // The store's waits for another copy are loops of their own in the toolkit's count.
    SetStoreLoopGuard([] { return std::make_shared<Toolkit::NestedLoop>(); });
    SettingsStore = std::make_unique<TSettingsStore>();
    HighScoreTables = std::make_unique<THighScoreTables>(*SettingsStore);
    try {
        HighScoreTables->LoadHighScores();
    } catch (const ERegistryException& e) {
        // The table is complete all the same: what could not be read took its default.
        Toolkit::ShowError(e.Message());
    }
    try {
        Game->SoundOn = SettingsStore->ReadSwitch(SettingsSection, QStringLiteral("Sound"), true);
    } catch (const ERegistryException& e) {
        Game->SoundOn = true;
        Toolkit::ShowError(e.Message());
    }
    // Last: its reads never report, so a damaged file is reported by the others.
    Settings.Load(*SettingsStore);
    Names = TPlayerNames::Read(*SettingsStore);
    ApplyPlayers();
    if (!Settings.CardLanguage().isEmpty())
        ApplyCardLanguage();
    Game->SetShape(BoardShapeOf(Settings.BoardSize()));
    Speaker.SetSoundOn(Game->SoundOn);
    SetSayNames(Settings.SayNames());
    Game->InitGame();
    Board = std::make_unique<TBoardView>(*this, *Game, Lists);
    HighScoreList = &HighScoreTables->Table(Game->Shape.Count());
    connect(Game.get(), &TGame::ShapeChanged, this,
            [this] { HighScoreList = &HighScoreTables->Table(Game->Shape.Count()); });
    ShowSoundSwitch();
    ShowHomepageButton();
}

TBoardShape BoardShapeOf(int cards) {
    switch (cards) {
    case 12:
        return {3, 4};
    case 24:
        return {4, 6};
    default:
        return StandardBoard;
    }
}

TPlayers PlayersOf(const QString& value) {
    if (value == QLatin1String("2"))
        return TPlayers::Two;
    if (value == QLatin1String("computer"))
        return TPlayers::Computer;
    return TPlayers::One;
}

TMemory MemoryOf(const QString& value) {
    if (value == QLatin1String("easily"))
        return TMemory::ForgetsEasily;
    if (value == QLatin1String("rarely"))
        return TMemory::ForgetsRarely;
    return TMemory::ForgetsSometimes;
}

void TForm1::ApplyPlayers() {
    Game->SetNextPlayers(PlayersOf(Settings.Players()));
    Game->Computer.Memory = MemoryOf(Settings.Memory());
}

QString CardLanguageTag(const QString& language) {
    QString loaded = language.isEmpty()
                         ? Toolkit::LoadedLanguage()
                         : Toolkit::ChooseLanguage(
                               {language}, Toolkit::ShippedLanguages(QStringLiteral("tumbalo")));
    return loaded.isEmpty() ? QStringLiteral("en") : loaded.replace(u'_', u'-');
}

std::function<QString(qint32)> CardWordsIn(const QString& language) {
    if (language.isEmpty())
        return FaceName;
    return [language](qint32 face) {
        const char* word = FaceWord(face);
        return word ? Toolkit::TranslateIn(QStringLiteral("tumbalo"), language, "Cards", word)
                    : QString();
    };
}

void TForm1::ApplyCardLanguage() {
    Lists.kepek = LetteredFaceList(CardWordsIn(Settings.CardLanguage()));
    // The names are said in the language the cards are lettered in.
    Speaker.SetWords(CardLanguageTag(Settings.CardLanguage()), CardWordsIn(Settings.CardLanguage()),
                     25);
    if (Board)
        for (int n = 1; n <= Board->Count(); ++n)
            Board->Card(n).Draw();
    ShowPlayers();
}

void TForm1::ApplyLanguage() {
    Toolkit::LoadTranslations(QStringLiteral("tumbalo"), Settings.Language());
    RemakeDialogs(*this);
    SetHints();
    CoolForm1->SetPicture(Skin(TSkinId::Main).Picture);
    // The cards' words follow the game's unless they have a language of their own.
    ApplyCardLanguage();
}

QString TForm1::PlayerName(int player) const {
    if (player == 1 && Game->Players == TPlayers::Computer)
        return FaceName(ComputerFace);
    return player == 0 ? Names.First : Names.Second;
}

QString TForm1::TurnText() const {
    if (Game->ComputerTurn())
        return QCoreApplication::translate("MainWindow", "%1's turn").arg(PlayerName(1));
    return QCoreApplication::translate("MainWindow", "Your turn, %1").arg(PlayerName(Game->Turn));
}

void TForm1::ShowPlayers() {
    const bool together = Game->Players != TPlayers::One;
    for (Toolkit::ImageControl* digit : ts)
        digit->setVisible(!together);
    ScoreBoard->setVisible(together);
    if (!together)
        return;
    std::array<TScoreBoard::TPlayer, 2> players;
    for (int i = 0; i < 2; ++i)
        players[size_t(i)] = {PlayerName(i), Game->PlayerScores[size_t(i)], QImage()};
    if (Game->Players == TPlayers::Computer)
        players[1].Picture = Lists.kepek.Item(ComputerFace);
    ScoreBoard->Show(players, Game->Turn, TurnText());
}

void TForm1::ShowDigits(const std::array<Toolkit::ImageControl*, 3>& digits, qint32 value) {
    const qint32 parts[3] = {value / 100, (value % 100) / 10, value % 10};
    for (int i = 0; i < 3; ++i)
        if (digits[i])
            digits[i]->SetPicture(Lists.szamjegyek.Item(parts[i]));
}

void TForm1::EnsureDialogs() {
    CreateDialogs(*this);
}

void TForm1::ShowHighScores() {
    EnsureDialog(TDialog::HighScores);
    ::ShowHighScores(*Form3, *HighScoreList, Clock.Timer1);
}

void TForm1::ShowUnicornBonus(qint32 bonus) {
    EnsureDialog(TDialog::Bonus);
    // In a round of two it says who found it; alone, the words it always had.
    Form5->name1->SetCaption(
        Game->Players == TPlayers::One
            ? DialogText(QT_TRANSLATE_NOOP(
                  "Dialogs", "You have found the legendary unicorn!\nYour bonus score is:"))
            : DialogText(QT_TRANSLATE_NOOP(
                             "Dialogs", "%1 has found the legendary unicorn!\nThe bonus score is:"))
                  .arg(PlayerName(Game->Turn)));
    // The English words alone stand where they always stood; others are centred.
    const bool asEver = Game->Players == TPlayers::One &&
                        QCoreApplication::translate("Dialogs", "You have found the legendary "
                                                               "unicorn!\nYour bonus score is:") ==
                            QLatin1String("You have found the legendary unicorn!\nYour bonus "
                                          "score is:");
    Form5->name1->move(asEver ? 28 : std::max(8, (Form5->width() - Form5->name1->width()) / 2), 60);
    Form5->Tag = bonus;
    Form5->ShowModal();
}

bool TForm1::Admits(qint32 score) {
    return HighScoreList->Admits(score);
}

bool TForm1::PlayAgain(qint32 score) {
    EnsureDialog(TDialog::PlayAgain);
    Form6->RxLabel1->SetCaption(QString::number(score));
    return Form6->ShowModal() == Toolkit::mrOk;
}

void TForm1::EnterHighScore(qint32 score) {
    EnsureDialog(TDialog::EnterName);
    ::EnterHighScore(*Form4, *SettingsStore, *HighScoreList, score);
}

void TForm1::Quit() {
    Toolkit::Terminate();
}

bool TForm1::PlayAgainTogether(const TPlayerScores& scores) {
    EnsureDialog(TDialog::Winner);
    Form11->ShowResult({PlayerName(0), PlayerName(1)}, scores);
    return Form11->ShowModal() == Toolkit::mrOk;
}

bool TForm1::Ending() {
    return Toolkit::Terminated();
}

void TForm1::OpenSound() {
    if (FSoundOpened)
        return;
    FSoundOpened = true;
    Player = OpenSoundOutput(hangok);
}

void TForm1::SoundCame(const QList<int>& clips) {
    OpenSound();
    if (Player)
        for (const int n : clips)
            Player->Play(n);
    Speaker.VoiceCame();
}

void TForm1::SetSayNames(bool on) {
    if (on && !ScreenReader) {
        ScreenReader = std::make_unique<TScreenReaderWatch>();
        connect(ScreenReader.get(), &TScreenReaderWatch::RunningChanged, this,
                [this](bool running) { Speaker.SetScreenReader(running); });
    }
    Speaker.SetSayNames(on);
}

void TForm1::FormShow() {
    Game->Timer1Off();
    Game->Timer1On();
}

void TForm1::setVisible(bool visible) {
    // Moving it once it is shown races the window manager's own placing, and Qt then
    // misplaces the system move.
    if (visible && !FPlaced) {
        FPlaced = true;
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        move(std::max(0, desktop.left() + (desktop.width() - width()) / 2),
             std::max(0, desktop.top() + (desktop.height() - height()) / 2));
        KeepOnScreen();
        // A screen that changes size, comes or goes may leave the window out of reach.
        const auto watch = [this](QScreen* screen) {
            connect(screen, &QScreen::availableGeometryChanged, this, &TForm1::KeepOnScreen);
        };
        for (QScreen* screen : QGuiApplication::screens())
            watch(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
            watch(screen);
            KeepOnScreen();
        });
        connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
            // Qt moves the window to another screen after this signal.
            QMetaObject::invokeMethod(this, &TForm1::KeepOnScreen, Qt::QueuedConnection);
        });
    }
    QWidget::setVisible(visible);
}

void TForm1::KeepOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The exit and minimise buttons sit at the top right and the commands down the right
    // side: on a screen too small for the whole window, its left and bottom give way.
    const QPoint at = pos();
    const int x = width() > room.width()
                      ? room.right() + 1 - width()
                      : std::clamp(at.x(), room.left(), room.right() + 1 - width());
    const int y = height() > room.height()
                      ? room.top()
                      : std::clamp(at.y(), room.top(), room.bottom() + 1 - height());
    if (QPoint(x, y) != pos())
        move(x, y);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    FormShow();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CoolForm1 && event->type() == QEvent::Paint && !FPainted) {
        FPainted = true;
        emit FirstPainted();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The system's close command ends the program once the current work is done; the
    // window itself stays until then.
    event->ignore();
    Toolkit::Terminate();
}
