// Plays the real game with the mouse, reading the cards off the screen like a
// player would.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

// A visible window of the game with a title that matches, other than the main window.
QString OtherWindow(TGameProcess& game, const char* pattern) {
    for (const QString& id : FindWindows(game.Process().processId(), QLatin1String(pattern)))
        if (id != game.Window())
            return id;
    return {};
}

void ClickIn(const QString& window, QPoint at) {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
             QString::number(at.x()), QString::number(at.y())});
    Settle(50);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// The unicorn dialog on the screen, or an empty id.
QString UnicornDialog() {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^Form5$")});
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TGameProcess> Game;

private slots:
    void init() {
        Game = std::make_unique<TGameProcess>();
        QVERIFY(Game->Start());
    }
    void cleanup() { Game.reset(); }

    // A mismatch never takes the score below 0, so the first pair found shows 10.
    void FindingAPairTakesItOffTheBoard() {
        const TScreenReader reader(*Game);
        TMemoryPlayer player(*Game, reader);
        QCOMPARE(reader.Score(), QStringLiteral("000"));
        int mismatches = 0;
        for (;;) {
            const auto turn = player.PlayTurn(true);
            QVERIFY2(turn, "both cards of the turn show their faces");
            if (turn->Unicorns()) // the very first two cards: about one game in a thousand
                QSKIP("the first two cards turned up were the unicorns");
            QVERIFY2(player.WaitForOutcome(*turn), "the turn ends on the screen");
            if (turn->Pair())
                break;
            ++mismatches;
        }
        qInfo("first pair after %d mismatches", mismatches);
        QCOMPARE(reader.Score(), QStringLiteral("010"));
    }

    // A whole board of each size, the unicorn pair with its dialog included, played with
    // the mouse to the round's end.
    void AWholeBoard_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("12") << 3 << 4;
        QTest::newRow("24") << 4 << 6;
        QTest::newRow("48") << 6 << 8;
    }
    void AWholeBoard() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        const TLayout layout{rows, columns};
        if (layout.Count() != 48) {
            // The grown-ups' choice, as the settings window stores it.
            Game.reset();
            Game = std::make_unique<TGameProcess>();
            QDir().mkpath(Game->ConfigDir() + QStringLiteral("/Quarnhelm"));
            QFile file(Game->ConfigDir() + QStringLiteral("/Quarnhelm/Tumbalo.conf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Settings]\nCards=" + QByteArray::number(layout.Count()) + "\n");
            file.close();
            QVERIFY(Game->Start());
        }
        const TScreenReader reader(*Game, layout);
        // A smaller board lies in the middle of the felt, its corners bare.
        const TScreenReader whole(*Game);
        for (int corner : {1, 8, 41, 48})
            QCOMPARE(whole.CardAt(corner), layout.Count() < 48 ? Empty : Back);
        TMemoryPlayer player(*Game, reader);
        int expected = 0, mismatches = 0, unicornBonus = -1;
        while (player.CardsLeft() > 0) {
            const int bonusBefore = reader.Bonus().toInt();
            const auto turn = player.PlayTurn(true);
            QVERIFY2(turn, "both cards of the turn show their faces");
            QVERIFY2(player.WaitForOutcome(*turn), "the turn ends on the screen");
            if (!turn->Pair()) {
                expected = std::max(0, expected - 1);
                ++mismatches;
            } else if (!turn->Unicorns()) {
                expected += 10;
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(!UnicornDialog().isEmpty(), 5000);
                const QString dialog = UnicornDialog();
                // The bonus counted on during the turn's wait: a few seconds at most.
                unicornBonus = reader.Score().toInt() - expected;
                QVERIFY2(unicornBonus <= bonusBefore && unicornBonus >= bonusBefore - 5,
                         qPrintable(QStringLiteral("%1 of %2").arg(unicornBonus).arg(bonusBefore)));
                QCOMPARE(reader.Bonus(), QStringLiteral("000"));
                expected += unicornBonus;
                // Its OK button, clicked like any other.
                Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), dialog,
                         QStringLiteral("151"), QStringLiteral("143")});
                Settle(50);
                Xdotool({QStringLiteral("click"), QStringLiteral("1")});
                QTRY_VERIFY_WITH_TIMEOUT(UnicornDialog().isEmpty(), 5000);
            }
            QCOMPARE(reader.Score().toInt(), expected);
        }
        qInfo("whole board: %d mismatches, unicorn bonus %d, score %d", mismatches, unicornBonus,
              expected);
        QVERIFY(unicornBonus >= 0);
        for (int n = 1; n <= layout.Count(); ++n)
            QCOMPARE(reader.CardAt(n), Empty);
        QCOMPARE(reader.Bonus(), QStringLiteral("000"));
        // The round's end: the name entry, as the score makes the table of the board.
        QString entry;
        QTRY_VERIFY_WITH_TIMEOUT(!(entry = OtherWindow(*Game, "^Tumbalo$")).isEmpty(), 5000);
        Settle(200);                          // painted
        ClickIn(entry, {112 + 37, 138 + 12}); // OK, under the name it offers
        QString table;
        QTRY_VERIFY_WITH_TIMEOUT(!(table = OtherWindow(*Game, "^High Scores$")).isEmpty(), 5000);
        Settle(200);
        ClickIn(table, {102 + 50, 256 + 12});
        QTRY_VERIFY_WITH_TIMEOUT(OtherWindow(*Game, "^High Scores$").isEmpty(), 5000);
        Game->ClickAt(721 + 10, 16 + 10); // the exit button
        QCOMPARE(Game->WaitForExit(5000), 0);

        // The score is in the table of this board alone.
        QSettings stored(Game->ConfigDir() + QStringLiteral("/Quarnhelm/Tumbalo.conf"),
                         QSettings::IniFormat);
        const QString section = layout.Count() == 48
                                    ? QStringLiteral("HighScores")
                                    : QStringLiteral("HighScores%1").arg(layout.Count());
        bool found = false;
        for (int p = 1; p <= 10; ++p)
            found |=
                stored.value(QStringLiteral("%1/nev%2").arg(section).arg(p)).toString() ==
                    QLatin1String("Anonymous") &&
                stored.value(QStringLiteral("%1/pont%2").arg(section).arg(p)).toInt() == expected;
        QVERIFY2(found, qPrintable(section));
        for (const QString& other : stored.childGroups())
            if (other.startsWith(QLatin1String("HighScores")))
                QCOMPARE(other, section);
    }
};

TUMBALO_X11_MAIN(PlayTest)
#include "tst_play.moc"
