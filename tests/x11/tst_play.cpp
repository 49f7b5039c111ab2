// Plays the real game with the mouse, reading the cards off the screen like a
// player would.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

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
        QTRY_COMPARE_WITH_TIMEOUT(
            Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Tumbalo$")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                .size(),
            2, 5000);
    }
};

TUMBALO_X11_MAIN(PlayTest)
#include "tst_play.moc"
