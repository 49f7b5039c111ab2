// Rounds of two on the main window: the score board, the owl's turns, the winner's
// dialog, and who plays as the grown-ups' settings store it.
#include "unit/roundend/RoundFixture.h"
#include "windows/Form10.h"
#include "windows/Form11.h"
#include "windows/Form9.h"

#include <QAccessible>

namespace {

using TMoves = QList<std::pair<int, int>>;

QByteArray Config(const QByteArray& players, const QByteArray& extra = {}) {
    return "[Settings]\nPlayers=" + players + "\nLastuser=Mia\nSeconduser=Dad\n" + extra;
}

// The score board as a screen reader and the eye read it.
struct TBoardSeen {
    QString Text;
    int Turn;
    qint32 First, Second;
};

TBoardSeen Seen(const TForm1& main) {
    const TScoreBoard& b = *main.ScoreBoard;
    return {QAccessible::queryAccessibleInterface(main.ScoreBoard)->text(QAccessible::Name),
            b.Turn(), b.Players()[0].Score, b.Players()[1].Score};
}

// The card of face `face` other than `not`, on the board, face down.
int CardOf(const TGame& game, qint32 face, int except = 0) {
    for (int n = 1; n <= game.Shape.Count(); ++n) {
        const TKartya& c = game.Cards[size_t(n)];
        if (n != except && c.Tag == face && !c.Gone && !c.FaceUp)
            return n;
    }
    return 0;
}

} // namespace

class PlayersWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A whole round of two with the mouse: the board follows every turn, the unicorn's
    // finder is named, the winner's dialog shows the model's scores, and Quit ends the
    // program without touching the high-score table.
    void RoundOfTwo() {
        TRoundFixture f(Config("2"));
        QVERIFY(f.Main->ScoreBoard->isVisible());
        QVERIFY(!f.Main->ts[0]->isVisible());
        QCOMPARE(Seen(*f.Main).Text, QStringLiteral("Your turn, Mia. Mia: 0, Dad: 0"));

        f.ClickCard(2);
        f.ClickCard(3); // Mia misses
        QCOMPARE(Seen(*f.Main).Text, QStringLiteral("Your turn, Dad. Mia: 0, Dad: 0"));
        QCOMPARE(Seen(*f.Main).Turn, 1);
        f.ClickCard(2);
        f.ClickCard(26); // Dad's pair, Dad again
        QCOMPARE(Seen(*f.Main).Text, QStringLiteral("Your turn, Dad. Mia: 0, Dad: 10"));
        QCOMPARE(f.Game().Score, 10); // the score display counts Dad's

        QString unicornText;
        f.WhenShown(Form5, [&] {
            unicornText = Form5->name1->Caption();
            Form5->Button1->click();
        });
        f.Game().SetBonus(40);
        f.Game().Timer1Off();
        f.ClickCard(1);
        f.ClickCard(25);
        QCOMPARE(unicornText,
                 QStringLiteral("Dad has found the legendary unicorn!\r\nThe bonus score is:"));
        f.ClickCard(3);
        f.ClickCard(4); // Dad misses: 49
        for (int n = 3; n <= 24; ++n) {
            f.ClickCard(n);
            if (n < 24)
                QCOMPARE(Seen(*f.Main).Turn, 0);
            else
                f.WhenShown(Form11, [&] {
                    QCOMPARE(Form11->Szoveg->Caption(),
                             QStringLiteral("MIA WON!\r\nMia and Dad scored:"));
                    QCOMPARE(Form11->RxLabel1->Caption(), QStringLiteral("220 : 49"));
                    const TBoardSeen seen = Seen(*f.Main);
                    QCOMPARE(seen.First, 220);
                    QCOMPARE(seen.Second, 49);
                    Form11->Button2->click(); // Quit
                });
            f.ClickCard(n + 24);
        }
        QCOMPARE(f.Game().PlayerScores, (TPlayerScores{220, 49}));
        QVERIFY(Toolkit::Terminated());
        QCOMPARE(f.Clips.last(), 3);
        QVERIFY(!f.SettingsBytes().contains("HighScores"));
        QVERIFY(!Form4->isVisible() && !Form6->isVisible());
    }

    // Against the owl: its turns play themselves on the board while the window goes on
    // handling events, no click or key of the child's turns a card meanwhile, and the
    // round ends with the owl's name in the winner's dialog; Play again deals afresh.
    void RoundAgainstTheOwl() {
        TRoundFixture f(Config("computer", "Memory=rarely\n"));
        QCOMPARE(f.Game().Players, TPlayers::Computer);
        QCOMPARE(f.Game().Computer.Memory, TMemory::ForgetsRarely);
        QCOMPARE(f.Main->ScoreBoard->Players()[1].Name, QStringLiteral("Owl"));

        QStringList turnTexts;
        int eventsInItsTurn = 0, childTurnedDuringIt = 0;
        QTimer child;
        QObject::connect(&child, &QTimer::timeout, [&] {
            if (!f.Game().ComputerTurn())
                return;
            ++eventsInItsTurn;
            const QString text = f.Main->ScoreBoard->TurnText();
            if (turnTexts.isEmpty() || turnTexts.last() != text)
                turnTexts.append(text);
            // The child clicks a face-down card and presses Enter.
            for (int n = 1; n <= 48; ++n)
                if (!f.State(n).FaceUp && !f.State(n).Gone) {
                    QTest::mouseClick(f.Main->windowHandle(), Qt::LeftButton, {},
                                      f.Card(n).geometry().center());
                    QTest::keyClick(f.Main->windowHandle(), Qt::Key_Return);
                    childTurnedDuringIt += f.State(n).FaceUp;
                    break;
                }
        });
        child.start(3);
        f.WhenShown(
            Form5, [] { Form5->Button1->click(); }, 60000);

        // Mia misses twice over, so the owl plays; then she takes whatever is left.
        int misses = 0;
        TPlayerScores final{};
        QString heading;
        f.WhenShown(
            Form11,
            [&] {
                heading = Form11->Szoveg->Caption();
                final = f.Game().PlayerScores;
                QCOMPARE(Form11->RxLabel1->Caption(),
                         QStringLiteral("%1 : %2").arg(final[0]).arg(final[1]));
                Form11->Button1->click(); // Play again
            },
            60000);
        for (int guard = 0; guard < 200 && heading.isEmpty(); ++guard) {
            QVERIFY(!f.Game().ComputerTurn());
            QCOMPARE(f.Main->ScoreBoard->TurnText(), QStringLiteral("Your turn, Mia"));
            const int a = f.Game().Neighbour(0, TGame::TMove::First);
            int b = CardOf(f.Game(), f.State(a).Tag, a);
            if (misses < 2) {
                ++misses;
                for (int n = 1; n <= 48; ++n)
                    if (n != a && f.Game().OnBoard(n) && f.State(n).Tag != f.State(a).Tag) {
                        b = n;
                        break;
                    }
            }
            f.ClickCard(a);
            f.ClickCard(b);
        }
        QVERIFY(!heading.isEmpty());
        QVERIFY2(eventsInItsTurn > 10, "the window handled events while the owl played");
        QCOMPARE(childTurnedDuringIt, 0);
        QCOMPARE(turnTexts.first(), QStringLiteral("Owl's turn"));
        const int winner = WinnerOf(final);
        QCOMPARE(heading, (winner < 0    ? QStringLiteral("IT'S A DRAW!")
                           : winner == 0 ? QStringLiteral("MIA WON!")
                                         : QStringLiteral("OWL WON!")) +
                              QStringLiteral("\r\nMia and Owl scored:"));
        QVERIFY(f.FreshBoard());
        QCOMPARE(f.Game().Turn, 0);
        QCOMPARE(Seen(*f.Main).Text, QStringLiteral("Your turn, Mia. Mia: 0, Owl: 0"));
        QVERIFY(!Toolkit::Terminated());
        QVERIFY(!f.SettingsBytes().contains("HighScores"));
    }

    // The grown-ups choose who plays, the owl's memory and the names; OK stores them,
    // an untouched round takes them at once, and a restart finds them again.
    void ChosenAndStored_data() {
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QString>("storedMemory");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondShown");
        QTest::addColumn<bool>("memoryOffered");
        QTest::addColumn<bool>("secondOffered");
        QTest::newRow("against the owl") << "computer"
                                         << "easily"
                                         << "easily"
                                         << ""
                                         << "Owl" << true << false;
        // The owl's memory cannot be chosen then: it stays as it was.
        QTest::newRow("two players") << "2"
                                     << "rarely"
                                     << "sometimes"
                                     << "Dad"
                                     << "Dad" << false << true;
        QTest::newRow("two, no second name") << "2"
                                             << "easily"
                                             << "sometimes"
                                             << "  "
                                             << "Friend" << false << true;
    }
    void ChosenAndStored() {
        QFETCH(QString, players);
        QFETCH(QString, memory);
        QFETCH(QString, storedMemory);
        QFETCH(QString, second);
        QFETCH(QString, secondShown);
        QFETCH(bool, memoryOffered);
        QFETCH(bool, secondOffered);
        TRoundFixture f;
        QVERIFY(!f.Main->ScoreBoard->isVisible()); // alone by default, as ever
        QVERIFY(f.Main->ts[0]->isVisible());
        bool offered[2] = {};
        f.WhenShown(Form10, [&] {
            QVERIFY(!Form10->Choice(MemorySetting, memory)->isEnabled());
            QVERIFY(!Form10->SecondName->isEnabled());
            QTest::mouseClick(Form10->Choice(PlayersSetting, players), Qt::LeftButton);
            offered[0] = Form10->Choice(MemorySetting, memory)->isEnabled();
            offered[1] = Form10->SecondName->isEnabled();
            QTest::mouseClick(Form10->Choice(MemorySetting, memory), Qt::LeftButton);
            Form10->FirstName->setText(QStringLiteral("Mia"));
            Form10->SecondName->setText(second);
            Form10->Button2->click();
        });
        f.Main->SettingsButtonClick();
        QCOMPARE(offered[0], memoryOffered);
        QCOMPARE(offered[1], secondOffered);
        QCOMPARE(f.Game().Players, PlayersOf(players));
        QVERIFY(f.Main->ScoreBoard->isVisible());
        const QByteArray file = f.SettingsBytes();
        QVERIFY(file.contains("Players=" + players.toUtf8()));
        QVERIFY(file.contains("Memory=" + storedMemory.toUtf8()));
        QVERIFY(file.contains("Lastuser=Mia"));

        f.Main.reset();
        f.Main = std::make_unique<TForm1>();
        QCOMPARE(f.Game().Players, PlayersOf(players));
        QCOMPARE(f.Game().Computer.Memory, MemoryOf(storedMemory));
        QCOMPARE(f.Main->ScoreBoard->Players()[0].Name, QStringLiteral("Mia"));
        QCOMPARE(f.Main->ScoreBoard->Players()[1].Name, secondShown);
    }

    // Names are shown as they were typed: never as markup, never as placeholders.
    void NamesAreText() {
        TRoundFixture f("[Settings]\nPlayers=2\nLastuser=%2 %1\nSeconduser=<b>Dad</b>\n");
        QCOMPARE(Seen(*f.Main).Text, QStringLiteral("Your turn, %2 %1. %2 %1: 0, <b>Dad</b>: 0"));
        f.ClickCard(2);
        f.ClickCard(3);
        QCOMPARE(f.Main->TurnText(), QStringLiteral("Your turn, <b>Dad</b>"));
        Form11->ShowResult({f.Main->PlayerName(0), f.Main->PlayerName(1)}, {3, 7});
        QCOMPARE(Form11->Szoveg->Caption(),
                 QStringLiteral("<B>DAD</B> WON!\r\n%2 %1 and <b>Dad</b> scored:"));
    }

    // A round under way keeps its players until the New game question is answered.
    void RoundUnderWayKeepsItsPlayers() {
        TRoundFixture f;
        f.ClickCard(2);
        f.ClickCard(3);
        f.WhenShown(Form10, [] {
            QTest::mouseClick(Form10->Choice(PlayersSetting, "2"), Qt::LeftButton);
            TRoundFixture::WhenShown(Form9, [] { Form9->Button1->click(); });
            Form10->Button2->click();
        });
        f.Main->SettingsButtonClick();
        QCOMPARE(f.Game().Players, TPlayers::One);
        QCOMPARE(f.Game().NextPlayers, TPlayers::Two);
        QVERIFY(!f.Main->ScoreBoard->isVisible());
        QCOMPARE(f.Game().Score, 0); // the round goes on: 0 - 1 stays 0
        QCOMPARE(f.State(2).State(), TKartya::TState::FaceDown);
        f.Game().NewRound();
        QVERIFY(f.Main->ScoreBoard->isVisible());
    }
};

QTEST_MAIN(PlayersWindowTest)
#include "tst_playerswindow.moc"
