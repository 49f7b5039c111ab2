// Plays the real game with the mouse, reading the cards off the screen like a
// player would: turn up unknown cards, remember them, and click the partner of
// a card whose face was seen before.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QTest>
#include <map>

namespace {

QPoint CentreOf(int n) {
    return {78 * ((n - 1) % 8) + 14 + 37, 90 * ((n - 1) / 8) + 14 + 43};
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
    TGameProcess Game;

private slots:
    void initTestCase() { QVERIFY(Game.Start()); }
    void cleanupTestCase() { Game.Stop(); }

    void FindingAPairTakesItOffTheBoard() {
        const TScreenReader reader(Game);
        QCOMPARE(reader.Score(), QStringLiteral("000"));
        std::map<int, int> seen; // animal face -> a face-down card known to show it
        QList<int> unknown;
        for (int n = 1; n <= 48; ++n)
            unknown.append(n);
        auto turnUp = [&](int n) {
            Game.ClickAt(CentreOf(n).x(), CentreOf(n).y());
            unknown.removeOne(n);
            return reader.WaitFor(n, [](int shown) { return shown >= 0; });
        };
        int turns = 0, mismatches = 0;
        std::optional<std::pair<int, int>> pair;
        while (!pair && turns++ < 48) {
            const int a = unknown.first();
            const std::optional<int> faceA = turnUp(a);
            QVERIFY2(faceA, "the first card of the turn shows a face");
            int b;
            if (*faceA != 0 && seen.count(*faceA)) {
                b = seen[*faceA];
            } else if (*faceA == 0 && !seen.empty()) {
                // Keep the unicorn for later: pair it with a card known to differ.
                b = seen.begin()->second;
            } else {
                b = unknown.first();
            }
            const std::optional<int> faceB = turnUp(b);
            QVERIFY2(faceB, "the second card of the turn shows a face");
            if (*faceB == *faceA && *faceA != 0) {
                pair = std::make_pair(a, b);
                break;
            }
            QVERIFY2(*faceA != 0 || *faceB != 0, "the test never pairs the unicorns");
            ++mismatches;
            for (int n : {a, b})
                QVERIFY2(reader.WaitFor(n, [](int shown) { return shown == Back; }),
                         "a mismatch turns back");
            for (auto [n, face] : {std::pair{a, *faceA}, std::pair{b, *faceB}})
                if (face != 0)
                    seen[face] = n;
        }
        QVERIFY(pair);
        qInfo("found a pair after %d mismatches: cards %d and %d", mismatches, pair->first,
              pair->second);
        for (int n : {pair->first, pair->second})
            QVERIFY2(reader.WaitFor(n, [](int shown) { return shown == Empty; }),
                     "both cards leave the board");
        // A mismatch never takes the score below 0, so the first pair shows 10.
        QCOMPARE(reader.Score(), QStringLiteral("010"));
    }
};

TUMBALO_X11_MAIN(PlayTest)
#include "tst_play.moc"
