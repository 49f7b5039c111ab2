// Two players taking turns, and a child against the computer's creature, on the game alone.
#include "ModelFixture.h"

#include <QTest>
#include <cmath>
#include <set>

namespace {

using TMoves = QList<std::pair<int, int>>;

// The fixture's game with these players from its first round on; dealt in order (card n
// pairs with card n + 24, cards 1 and 25 the unicorns).
struct TPlayersFixture : TModelFixture {
    QList<int> Turns;
    explicit TPlayersFixture(TPlayers players) {
        QObject::connect(&Game, &TGame::TurnChanged, [this](int p) { Turns.append(p); });
        Game.SetNextPlayers(players);
        Game.InitGame();
        Turns.clear();
    }
    void Play(const TMoves& moves) {
        for (const auto& [a, b] : moves)
            Turn(a, b);
    }
};

// Every animal pair from..to (first cards), in order.
TMoves Pairs(int from, int to) {
    TMoves moves;
    for (int n = from; n <= to; ++n)
        moves.append({n, n + 24});
    return moves;
}

// The partner of card n on a board dealt by a real generator.
int PartnerOf(const TGame& game, int n) {
    for (int m = 1; m <= game.Shape.Count(); ++m)
        if (m != n && game.Cards[size_t(m)].Tag == game.Cards[size_t(n)].Tag)
            return m;
    return 0;
}

// A game against the creature, dealt at random from a seed, with a child who turns
// cards at random too (never from memory). Records every card the creature turns.
struct TComputerRound {
    TFakeClock Clock;
    TFakeHost Host;
    TGame Game{Clock, &Host, StandardBoard};
    TRandom Child;
    // The creature's turns: its two cards.
    TMoves ComputerTurns;
    // Every face shown to it on the board before each of its turns: card to face.
    QList<std::map<int, qint32>> SeenBefore;
    std::map<int, qint32> Seen;
    int First = 0;

    TComputerRound(TMemory memory, quint64 seed) {
        quint64 reading = seed * 1000003;
        Game.Clock = [reading]() mutable { return reading += 7919; };
        Game.Computer.Memory = memory;
        Game.Computer.Rng->Randomize(seed);
        Child.Randomize(seed ^ 0xC0FFEE);
        Host.Again = false;
        Game.Timer1Off();
        Game.SetNextPlayers(TPlayers::Computer);
        Game.InitGame();
        QObject::connect(&Game, &TGame::CardTurned, [this](int n) {
            const TKartya& card = Game.Cards[size_t(n)];
            if (!card.FaceUp)
                return;
            if (Game.ComputerTurn()) {
                if (Game.OpenCount == 1) {
                    First = n;
                    SeenBefore.append(Seen);
                } else {
                    ComputerTurns.append({First, n});
                }
            }
            Seen[n] = card.Tag;
        });
        QObject::connect(&Game, &TGame::CardGone, [this](int n) { Seen.erase(n); });
    }
    int ChildDraw(int except) {
        std::vector<int> down;
        for (int n = 1; n <= 48; ++n)
            if (n != except && !Game.Cards[size_t(n)].Gone && !Game.Cards[size_t(n)].FaceUp)
                down.push_back(n);
        return down[size_t(Child.Random(qint32(down.size())))];
    }
    // Plays until the round is over; the creature plays inside the child's turns.
    void PlayOut() {
        while (Game.CardsLeft > 0 && Host.Together.isEmpty()) {
            QVERIFY(!Game.ComputerTurn());
            const int a = ChildDraw(0);
            Game.Click(a);
            Game.Click(ChildDraw(a));
        }
    }
};

} // namespace

class PlayersTest : public QObject {
    Q_OBJECT

private slots:
    // Whose turn it is and who scores, after these turns from a fresh round.
    void TurnRules_data() {
        QTest::addColumn<TPlayers>("players");
        QTest::addColumn<int>("bonus");
        QTest::addColumn<TMoves>("moves");
        QTest::addColumn<int>("turn");
        QTest::addColumn<TPlayerScores>("scores");
        QTest::addColumn<QList<int>>("turnsTold");
        QTest::newRow("a pair keeps the turn")
            << TPlayers::Two << 300 << TMoves{{2, 26}} << 0 << TPlayerScores{10, 0} << QList<int>{};
        QTest::newRow("a mismatch passes it")
            << TPlayers::Two << 300 << TMoves{{2, 3}} << 1 << TPlayerScores{0, 0} << QList<int>{1};
        QTest::newRow("and back") << TPlayers::Two << 300 << TMoves{{2, 3}, {4, 5}} << 0
                                  << TPlayerScores{0, 0} << QList<int>{1, 0};
        QTest::newRow("a mismatch costs the player who made it")
            << TPlayers::Two << 300 << TMoves{{2, 26}, {3, 4}} << 1 << TPlayerScores{9, 0}
            << QList<int>{1};
        QTest::newRow("the second player's pairs are theirs")
            << TPlayers::Two << 300 << TMoves{{2, 3}, {3, 27}, {4, 28}} << 1 << TPlayerScores{0, 20}
            << QList<int>{1};
        QTest::newRow("the unicorn's bonus to its finder")
            << TPlayers::Two << 123 << TMoves{{2, 26}, {3, 4}, {1, 25}} << 1
            << TPlayerScores{9, 123} << QList<int>{1};
        QTest::newRow("a unicorn with an animal is a mismatch")
            << TPlayers::Two << 123 << TMoves{{1, 2}} << 1 << TPlayerScores{0, 0} << QList<int>{1};
        QTest::newRow("alone the turn never passes")
            << TPlayers::One << 300 << TMoves{{2, 26}, {3, 4}, {5, 6}} << 0 << TPlayerScores{0, 0}
            << QList<int>{};
    }
    void TurnRules() {
        QFETCH(TPlayers, players);
        QFETCH(int, bonus);
        QFETCH(TMoves, moves);
        QFETCH(int, turn);
        QFETCH(TPlayerScores, scores);
        QFETCH(QList<int>, turnsTold);
        TPlayersFixture f(players);
        f.Game.SetBonus(bonus);
        f.Play(moves);
        QCOMPARE(f.Game.Turn, turn);
        QCOMPARE(f.Game.PlayerScores, scores);
        QCOMPARE(f.Turns, turnsTold);
        if (players != TPlayers::One)
            QCOMPARE(f.Game.Score, scores[size_t(turn)]); // the display shows whose turn it is
        else
            QCOMPARE(f.Game.Score, 8); // 10 - 1 - 1, as ever
        QVERIFY(f.Host.Together.isEmpty());
    }

    // Whole rounds of two: the last pair ends the round and the winner is told.
    void RoundEnd_data() {
        QTest::addColumn<TMoves>("moves");
        QTest::addColumn<int>("bonusBeforeUnicorn");
        QTest::addColumn<TPlayerScores>("scores");
        QTest::addColumn<int>("winner");
        // The first player takes 12 animal pairs, misses, the second takes the rest.
        QTest::newRow("first player wins, second finds the unicorn last")
            << Pairs(2, 13) + TMoves{{14, 15}} + Pairs(14, 24) + TMoves{{1, 25}} << 5
            << TPlayerScores{119, 115} << 0;
        QTest::newRow("second player wins with the unicorn's bonus")
            << TMoves{{2, 3}} + Pairs(2, 12) + TMoves{{1, 25}} + TMoves{{13, 14}} + Pairs(13, 24)
            << 200 << TPlayerScores{120, 309} << 1;
        // 12 pairs and a miss against 11 pairs and 9 points of bonus.
        QTest::newRow("a draw") << TMoves{{2, 3}} + Pairs(2, 13) + TMoves{{14, 15}} +
                                       Pairs(14, 24) + TMoves{{1, 25}}
                                << 9 << TPlayerScores{119, 119} << -1;
        QTest::newRow("the last pair an animal pair")
            << TMoves{{1, 25}} + Pairs(2, 24) << 0 << TPlayerScores{230, 0} << 0;
    }
    void RoundEnd() {
        QFETCH(TMoves, moves);
        QFETCH(int, bonusBeforeUnicorn);
        QFETCH(TPlayerScores, scores);
        QFETCH(int, winner);
        TPlayersFixture f(TPlayers::Two);
        f.Host.Again = false;
        for (const auto& [a, b] : moves) {
            if (a == 1)
                f.Game.SetBonus(bonusBeforeUnicorn);
            QVERIFY(f.Host.Together.isEmpty()); // nothing ends before the last pair
            f.Turn(a, b);
        }
        QCOMPARE(f.Host.Together, QList<TPlayerScores>{scores});
        QCOMPARE(WinnerOf(f.Host.Together[0]), winner);
        QCOMPARE(f.Clips.last(), 3); // cheered
        QCOMPARE(f.Host.Quits, 1);
        // Never the one-player table.
        QVERIFY(f.Host.Asked.isEmpty());
        QVERIFY(f.Host.Entered.isEmpty());
        QCOMPARE(f.Host.TablesShown, 0);
    }

    void AnotherRoundStartsAfresh() {
        TPlayersFixture f(TPlayers::Two);
        f.Play(TMoves{{2, 3}, {1, 25}} + Pairs(2, 24));
        QCOMPARE(f.Host.Together.size(), 1);
        QCOMPARE(f.Host.Quits, 0);
        QCOMPARE(f.Game.Turn, 0);
        QCOMPARE(f.Game.PlayerScores, (TPlayerScores{0, 0}));
        QCOMPARE(f.Game.Score, 0);
        QCOMPARE(f.Game.Bonus, 300);
        QCOMPARE(f.Game.CardsLeft, 48);
        QVERIFY(f.Game.Timer1Running());
        QCOMPARE(f.Turns.last(), 0); // the new round's first player is told
    }

    // Who plays changes with the next round, never in the middle of one.
    void PlayersChangeWithTheNextRound() {
        TPlayersFixture f(TPlayers::One);
        f.Turn(2, 3);
        f.Game.SetNextPlayers(TPlayers::Two);
        f.Turn(4, 5);
        QCOMPARE(f.Game.Players, TPlayers::One);
        QCOMPARE(f.Game.Turn, 0);
        f.Game.NewRound();
        QCOMPARE(f.Game.Players, TPlayers::Two);
        f.Turn(4, 5);
        QCOMPARE(f.Game.Turn, 1);
        f.Game.SetNextPlayers(TPlayers::One);
        f.Game.NewRound();
        QCOMPARE(f.Game.Players, TPlayers::One);
        QCOMPARE(f.Game.Turn, 0);
    }

    // The creature's turn follows the child's mismatch at a child's pace, and nothing the
    // child does meanwhile turns a card or starts a new round.
    void ComputerTurnCannotBeHurried() {
        TPlayersFixture f(TPlayers::Computer);
        f.Game.Computer.Memory = TMemory::ForgetsRarely;
        QList<int> turned;
        QObject::connect(&f.Game, &TGame::CardTurned, [&](int n) {
            if (f.Card(n).FaceUp)
                turned.append(n);
        });
        int waitsInItsTurn = 0;
        bool changed = false;
        f.Clock.DuringWait = [&](qint32) {
            if (!f.Game.ComputerTurn())
                return;
            ++waitsInItsTurn;
            QVERIFY(f.Game.Busy);
            const std::vector<TKartya> before = f.Game.Cards;
            const qint32 score = f.Game.Score;
            for (int n = 1; n <= 48; ++n)
                f.Game.Click(n); // every card, face down or up
            f.Game.NewRound();
            for (int n = 1; n <= 48; ++n)
                changed |= f.Card(n).State() != before[size_t(n)].State();
            changed |= f.Game.Score != score || f.Game.Turn != 1;
        };
        f.Turn(2, 3);
        QVERIFY(!f.Game.ComputerTurn()); // back to the child
        QVERIFY(waitsInItsTurn >= 3);
        // Its cards: two a turn, each after a wait of the pace; the child's two first.
        QVERIFY(turned.size() >= 4 && turned.size() % 2 == 0);
        QCOMPARE(turned.mid(0, 2), (QList<int>{2, 3}));
        const QList<qint32> waits = f.Clock.Waits;
        QCOMPARE(waits.mid(0, 3), (QList<qint32>{1000, 1000, 1000}));
        QVERIFY(!changed);
        QVERIFY(!f.Game.Busy);
        QVERIFY(f.Card(5).Active);
        QVERIFY(f.Host.Together.isEmpty());
    }

    // Before it has seen a card, its choice cannot depend on the card's face: the same
    // seeds on boards that differ only in unseen faces give the same first card.
    void NeverPeeks() {
        for (quint64 seed = 1; seed <= 200; ++seed) {
            int first[2] = {0, 0};
            for (int swapped = 0; swapped < 2; ++swapped) {
                TPlayersFixture f(TPlayers::Computer);
                if (swapped) // two unseen cards of other faces, and their partners
                    for (const auto& [a, b] : {std::pair{10, 11}, std::pair{34, 20}})
                        std::swap(f.Card(a).Tag, f.Card(b).Tag);
                f.Game.Computer.Rng->Randomize(seed);
                QObject::connect(&f.Game, &TGame::CardTurned, [&](int n) {
                    if (f.Game.ComputerTurn() && f.Card(n).FaceUp && !first[swapped])
                        first[swapped] = n;
                });
                f.Turn(2, 3);
            }
            QVERIFY(first[0] != 0);
            QCOMPARE(first[1], first[0]);
        }
    }

    // Over many seeded rounds, the second card it turns without knowing its partner
    // matches as often as chance has it, at every strength.
    void UnseenHitsAreChance() {
        for (const TMemoryStrength& strength : MemoryStrengths) {
            double expected = 0, variance = 0;
            int hits = 0, picks = 0;
            for (quint64 seed = 1; seed <= 150; ++seed) {
                TComputerRound r(strength.Memory, seed);
                int first = 0;
                QObject::connect(&r.Game, &TGame::CardTurned, [&](int n) {
                    const TGame& g = r.Game;
                    if (!g.ComputerTurn() || !g.Cards[size_t(n)].FaceUp)
                        return;
                    if (g.OpenCount == 1) {
                        const int partner = PartnerOf(g, n);
                        first = g.Computer.Known(partner) == g.Cards[size_t(n)].Tag ? 0 : n;
                        if (!first)
                            return;
                        int candidates = 0;
                        for (int m = 1; m <= 48; ++m)
                            if (m != n && !g.Cards[size_t(m)].Gone && !g.Cards[size_t(m)].FaceUp &&
                                g.Computer.Known(m) < 0)
                                ++candidates;
                        // Only a draw among unknown cards; with none it turns a known one.
                        if (candidates == 0) {
                            first = 0;
                            return;
                        }
                        const double p = 1.0 / candidates;
                        expected += p;
                        variance += p * (1 - p);
                        ++picks;
                    } else if (first) {
                        hits += g.Cards[size_t(n)].Tag == g.Cards[size_t(first)].Tag;
                        first = 0;
                    }
                });
                r.PlayOut();
                QCOMPARE(r.Host.Together.size(), 1);
            }
            QVERIFY(picks > 500);
            QVERIFY2(std::abs(hits - expected) < 4 * std::sqrt(variance),
                     qPrintable(QStringLiteral("strength %1: %2 hits, %3 expected of %4 picks")
                                    .arg(int(strength.Memory))
                                    .arg(hits)
                                    .arg(expected)
                                    .arg(picks)));
        }
    }

    // At "rarely forgets" every pair it has seen is found: whenever both cards of a pair
    // have been shown, its turn takes them; whenever its first card's partner has been
    // shown, its second card is that partner.
    void RarelyForgetsFindsEveryKnownPair() {
        int fromMemory = 0;
        for (quint64 seed = 1; seed <= 60; ++seed) {
            TComputerRound r(TMemory::ForgetsRarely, seed);
            r.PlayOut();
            QCOMPARE(r.SeenBefore.size(), r.ComputerTurns.size());
            for (qsizetype i = 0; i < r.ComputerTurns.size(); ++i) {
                const std::map<int, qint32>& seen = r.SeenBefore[i];
                const auto [a, b] = r.ComputerTurns[i];
                std::set<qint32> faces;
                bool knownPair = false;
                for (const auto& [n, face] : seen)
                    knownPair |= !faces.insert(face).second;
                if (knownPair) {
                    QVERIFY2(seen.count(a) && seen.count(b) && seen.at(a) == seen.at(b),
                             "a known pair was left");
                    ++fromMemory;
                }
                bool partnerSeen = false;
                for (const auto& [n, face] : seen)
                    partnerSeen |= n != a && face == r.Game.Cards[size_t(a)].Tag;
                if (partnerSeen)
                    QVERIFY2(r.Game.Cards[size_t(b)].Tag == r.Game.Cards[size_t(a)].Tag,
                             "the partner of its first card was known");
            }
        }
        QVERIFY(fromMemory > 100);
    }

    // A weaker memory finds fewer pairs on its own than a strong one, over the same rounds.
    void StrengthMatters() {
        QList<int> pairs;
        for (const TMemoryStrength& strength : MemoryStrengths) {
            int found = 0;
            for (quint64 seed = 1; seed <= 60; ++seed) {
                TComputerRound r(strength.Memory, seed);
                r.PlayOut();
                for (const auto& [a, b] : r.ComputerTurns)
                    found += r.Game.Cards[size_t(a)].Tag == r.Game.Cards[size_t(b)].Tag;
            }
            pairs.append(found);
        }
        QVERIFY2(pairs[0] < pairs[1] && pairs[1] < pairs[2],
                 qPrintable(QStringLiteral("%1 %2 %3").arg(pairs[0]).arg(pairs[1]).arg(pairs[2])));
    }

    // A program that ends stops the creature where it is.
    void ComputerStopsWhenTheProgramEnds() {
        TPlayersFixture f(TPlayers::Computer);
        int waits = 0;
        f.Clock.DuringWait = [&](qint32) {
            if (f.Game.ComputerTurn() && ++waits == 2)
                f.Host.Ends = true;
        };
        f.Turn(2, 3);
        QCOMPARE(waits, 2);
        int up = 0;
        for (int n = 1; n <= 48; ++n)
            up += f.Card(n).FaceUp && !f.Card(n).Gone;
        QCOMPARE(up, 1); // its first card, and nothing after
    }
};

QTEST_GUILESS_MAIN(PlayersTest)
#include "tst_players.moc"
