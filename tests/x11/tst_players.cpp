// Whole rounds of two on the real game, with the mouse and the screen only: two players
// at one computer, and a child against the owl. The score board shows whose turn it is
// and the scores the rules give; the winner's dialog ends the round, and Quit the program.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

// Where the score board lies on the main window, and its rows' places.
constexpr QPoint BoardAt{655, 184};
QPoint ScoreAt(int player) {
    return BoardAt + QPoint(33, 17 + 41 * player);
}
// A point of a row's background, clear of its picture, name and digits.
QPoint RowPaint(int player) {
    return BoardAt + QPoint(31, 2 + 41 * player + 34);
}

QString DialogNamed(TGameProcess& game, const QString& name) {
    const QStringList ids =
        Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(game.Running() ? game.Process().processId() : 0),
                 QStringLiteral("--name"), QStringLiteral("^%1$").arg(name)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The search also finds a window by a name it had before, so the name is asked again.
    for (const QString& id : ids)
        if (id != game.Window() && Xdotool({QStringLiteral("getwindowname"), id}) == name)
            return id;
    return {};
}

void ClickIn(const QString& window, QPoint at) {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
             QString::number(at.x()), QString::number(at.y())});
    Settle(50);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// Waits until the unicorn dialog has gone after its button was clicked once: a second
// click on a dialog that is just going would land on the board, and a click on the board
// while the modal dialog is still up is one the game rightly ignores.
bool UnicornGone(TGameProcess& game, int ms) {
    QDeadlineTimer gone(ms);
    while (!DialogNamed(game, QStringLiteral("Form5")).isEmpty() && !gone.hasExpired())
        Settle(50);
    return DialogNamed(game, QStringLiteral("Form5")).isEmpty();
}

// Reads the score board off the screen.
class TBoardWatcher {
public:
    TBoardWatcher(TGameProcess& game) : FGame(game) {
        for (int d = 0; d < 10; ++d)
            FDigits.append(Art(QStringLiteral("szamjegyek/%1.bmp").arg(d)));
    }
    // Player i's score, or -1 where no glyphs match.
    int Score(int player) const {
        const QImage screen = GrabScreen();
        const QPoint origin = FGame.Geometry().topLeft() + ScoreAt(player);
        int value = 0;
        for (int k = 0; k < 3; ++k) {
            int digit = -1;
            for (int d = 0; d < 10 && digit < 0; ++d)
                if (Shows(screen, origin + QPoint(18 * k, 0), FDigits[d]))
                    digit = d;
            if (digit < 0)
                return -1;
            value = value * 10 + digit;
        }
        return value;
    }
    // The one row lit in its player's colour (orange, blue), or -1.
    int Lit() const {
        constexpr QRgb Orange = 0xF08214, Blue = 0x286EE6;
        const QImage screen = GrabScreen();
        const QPoint origin = FGame.Geometry().topLeft();
        const bool first = (screen.pixel(origin + RowPaint(0)) & 0xFFFFFF) == Orange;
        const bool second = (screen.pixel(origin + RowPaint(1)) & 0xFFFFFF) == Blue;
        return first == second ? -1 : first ? 0 : 1;
    }

private:
    static bool Shows(const QImage& screen, QPoint at, const QImage& picture) {
        for (int y = 2; y < picture.height() - 2; ++y)
            for (int x = 2; x < picture.width() - 2; ++x)
                if ((screen.pixel(at + QPoint(x, y)) & 0xFFFFFF) !=
                    (picture.pixel(x, y) & 0xFFFFFF))
                    return false;
        return true;
    }
    TGameProcess& FGame;
    QList<QImage> FDigits;
};

// Waits until the predicate holds, closing the unicorn dialog whenever it comes.
template <typename Accept> bool WaitUntil(TGameProcess& game, Accept accept, int ms = 15000) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (const QString unicorn = DialogNamed(game, QStringLiteral("Form5"));
            !unicorn.isEmpty()) {
            Settle(200);
            ClickIn(unicorn, {151, 143});
            UnicornGone(game, 5000);
            continue;
        }
        if (accept())
            return true;
        Settle(50);
    }
    static int shots = 0;
    GrabScreen().save(QStringLiteral("players-waited-%1.png").arg(++shots));
    return false;
}

QByteArray Config(const QByteArray& players) {
    return "[Settings]\nCards=12\nPlayers=" + players +
           "\nMemory=rarely\nLastuser=Mia\nSeconduser=Dad\n";
}

} // namespace

class PlayersTest : public QObject {
    Q_OBJECT

private slots:
    void WholeRound_data() {
        QTest::addColumn<QByteArray>("players");
        QTest::newRow("two players") << QByteArray("2");
        QTest::newRow("against the owl") << QByteArray("computer");
    }
    void WholeRound() {
        QFETCH(QByteArray, players);
        const bool owl = players == "computer";
        TGameProcess game;
        QDir(game.ConfigDir()).mkpath(QStringLiteral("Quarnhelm"));
        const QString file = game.ConfigDir() + QStringLiteral("/Quarnhelm/Tumbalo.conf");
        {
            QFile config(file);
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write(Config(players));
        }
        QVERIFY(game.Start());
        const TLayout layout{3, 4};
        const TScreenReader reader(game, layout);
        const TBoardWatcher board(game);
        QVERIFY(WaitUntil(game, [&] { return board.Lit() == 0 && board.Score(0) == 0; }));

        // The people's turns, the mouse on the cards they choose; the owl plays its own.
        int scores[2] = {0, 0};
        int turn = 0;
        QString winner;
        std::map<int, int> seen; // face-down card -> the face it showed
        for (int guard = 0; guard < 60 && winner.isEmpty(); ++guard) {
            QList<int> onBoard;
            for (int n = 1; n <= layout.Count(); ++n)
                if (reader.CardAt(n) == Back)
                    onBoard.append(n);
            QVERIFY(!onBoard.isEmpty());
            // The cards gone meanwhile (the owl's pairs) are forgotten.
            for (auto it = seen.begin(); it != seen.end();)
                it = onBoard.contains(it->first) ? std::next(it) : seen.erase(it);
            // A pair seen before, else an unseen card and its partner if seen, else
            // another unseen card.
            int a = 0, b = 0;
            for (const auto& [n, face] : seen)
                for (const auto& [m, other] : seen)
                    if (!a && m != n && other == face) {
                        a = n;
                        b = m;
                    }
            const auto unseen = [&](int except) {
                for (int n : onBoard)
                    if (n != except && !seen.count(n))
                        return n;
                for (int n : onBoard)
                    if (n != except)
                        return n;
                return 0;
            };
            if (!a)
                a = unseen(0);
            game.ClickAt(layout.Centre(a).x(), layout.Centre(a).y());
            const auto faceA = reader.WaitFor(a, [](int s) { return s >= 0; });
            if (!faceA)
                GrabScreen().save(QStringLiteral("players-card%1-%2.png").arg(a).arg(guard));
            QVERIFY2(faceA, qPrintable(QStringLiteral("card %1 at turn %2, lit %3, shows %4")
                                           .arg(a)
                                           .arg(guard)
                                           .arg(board.Lit())
                                           .arg(reader.CardAt(a))));
            if (!b)
                for (const auto& [n, face] : seen)
                    if (n != a && face == *faceA)
                        b = n;
            if (!b)
                b = unseen(a);
            game.ClickAt(layout.Centre(b).x(), layout.Centre(b).y());
            const auto faceB = reader.WaitFor(b, [](int s) { return s >= 0; });
            QVERIFY(faceB);
            seen[a] = *faceA;
            seen[b] = *faceB;
            const bool pair = *faceA == *faceB;
            const bool last = pair && onBoard.size() == 2;
            if (pair && *faceA == 0) {
                // The bonus left on the countdown, read once its dialog has come and gone.
                QString unicorn;
                QDeadlineTimer deadline(15000);
                while (unicorn.isEmpty() && !deadline.hasExpired()) {
                    Settle(50);
                    unicorn = DialogNamed(game, QStringLiteral("Form5"));
                }
                QVERIFY2(!unicorn.isEmpty(), "the unicorn dialog opens");
                Settle(200);
                const int before = scores[turn];
                scores[turn] = board.Score(turn);
                QVERIFY(scores[turn] >= before && scores[turn] <= before + 300);
                ClickIn(unicorn, {151, 143});
                QVERIFY2(UnicornGone(game, 10000), "the unicorn dialog closes on its button");
            } else if (pair) {
                scores[turn] += 10;
            } else {
                scores[turn] = std::max(0, scores[turn] - 1);
            }
            if (last) {
                QVERIFY(WaitUntil(
                    game, [&] { return !DialogNamed(game, QStringLiteral("Form11")).isEmpty(); },
                    60000));
                winner = DialogNamed(game, QStringLiteral("Form11"));
                break;
            }
            QVERIFY(WaitUntil(game, [&] {
                return reader.CardAt(a) == (pair ? Empty : Back) &&
                       reader.CardAt(b) == (pair ? Empty : Back);
            }));
            if (!pair)
                turn = 1 - turn;
            QVERIFY(WaitUntil(
                game, [&] { return board.Lit() == turn; }, 5000));
            QCOMPARE(board.Score(0), scores[0]);
            QCOMPARE(board.Score(1), scores[1]);
            if (owl && turn == 1) {
                // The owl's turn: the child waits and watches until it is theirs again, or
                // the owl has cleared the board.
                QVERIFY(WaitUntil(
                    game,
                    [&] {
                        return board.Lit() == 0 ||
                               !DialogNamed(game, QStringLiteral("Form11")).isEmpty();
                    },
                    120000));
                scores[1] = board.Score(1);
                QVERIFY(scores[1] >= 0);
                winner = DialogNamed(game, QStringLiteral("Form11"));
                turn = 0;
                QCOMPARE(board.Score(0), scores[0]);
            }
        }
        if (winner.isEmpty())
            GrabScreen().save(QStringLiteral("players-%1.png").arg(QString::fromLatin1(players)));
        QVERIFY2(!winner.isEmpty(), "the round ends with the winner's dialog");
        Settle(300);
        // The scores on the board behind the dialog are the round's: the people's as the
        // rules give them, the owl's as it played.
        QCOMPARE(board.Score(0), scores[0]);
        if (!owl)
            QCOMPARE(board.Score(1), scores[1]);
        else
            QVERIFY(board.Score(1) >= 0);
        QCOMPARE(WindowGeometry(winner).size(), QSize(300, 180));
        ClickIn(winner, {56 + 37, 128 + 12}); // Quit
        if (!game.Process().waitForFinished(10000))
            GrabScreen().save(QStringLiteral("players-%1.png").arg(QString::fromLatin1(players)));
        QVERIFY(game.Process().state() == QProcess::NotRunning);
        QCOMPARE(game.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.Process().exitCode(), 0);
        // The one-player table is left alone.
        QSettings stored(file, QSettings::IniFormat);
        QVERIFY(stored.childGroups().contains(QStringLiteral("Settings")));
        for (const QString& group : stored.childGroups())
            QVERIFY2(!group.startsWith(QStringLiteral("HighScores")), qPrintable(group));
    }
};

TUMBALO_X11_MAIN(PlayersTest)
#include "tst_players.moc"
