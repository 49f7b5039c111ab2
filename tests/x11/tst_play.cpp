// Plays the real game with the mouse, reading the cards off the screen like a
// player would: turn up unknown cards, remember them, and click the partner of
// a card whose face was seen before.
#include "X11Fixture.h"

#include <QDeadlineTimer>
#include <QTest>
#include <map>
#include <optional>

namespace {

constexpr int Back = -1;
constexpr int Empty = -2;

QImage Art(const QString& file) {
    return QImage(QStringLiteral(TUMBALO_ART_DIR "/") + file).convertToFormat(QImage::Format_RGB32);
}

class TScreenReader {
public:
    explicit TScreenReader(const TGameProcess& game) : FGame(game) {
        for (int i = 0; i < 25; ++i)
            FFaces.append(Art(QStringLiteral("kepek/%1.bmp").arg(i, 2, 10, QLatin1Char('0'))));
        FBack = Art(QStringLiteral("hatlapok/2.bmp"));
        for (int d = 0; d < 10; ++d)
            FDigits.append(Art(QStringLiteral("szamjegyek/%1.bmp").arg(d)));
    }

    // The face card n shows, Back, or Empty when the card is off the board.
    int CardAt(int n) const {
        const QImage screen = GrabScreen();
        const QPoint at =
            FGame.Geometry().topLeft() + QPoint(78 * ((n - 1) % 8) + 14, 90 * ((n - 1) / 8) + 14);
        if (Shows(screen, at, FBack))
            return Back;
        for (int i = 0; i < FFaces.size(); ++i)
            if (Shows(screen, at, FFaces[i]))
                return i;
        return Empty;
    }

    // The three digits of the score display, or "?" where no glyph matches.
    QString Score() const {
        const QImage screen = GrabScreen();
        const QPoint origin = FGame.Geometry().topLeft();
        QString text;
        for (int left : {668, 693, 718}) {
            QString digit = QStringLiteral("?");
            for (int d = 0; d < 10; ++d)
                if (Shows(screen, origin + QPoint(left, 229), FDigits[d]))
                    digit = QString::number(d);
            text += digit;
        }
        return text;
    }

    // Waits until card n shows what the predicate accepts; gives what it shows then.
    template <typename Accept>
    std::optional<int> WaitFor(int n, Accept accept, int ms = 3000) const {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            const int shown = CardAt(n);
            if (accept(shown))
                return shown;
            Settle(30);
        }
        return std::nullopt;
    }

private:
    // The inside of the picture is on the screen at that place (the corners show the board).
    static bool Shows(const QImage& screen, QPoint at, const QImage& picture) {
        for (int y = 5; y < picture.height() - 5; y += 2)
            for (int x = 5; x < picture.width() - 5; x += 2)
                if ((screen.pixel(at + QPoint(x, y)) & 0xFFFFFF) !=
                    (picture.pixel(x, y) & 0xFFFFFF))
                    return false;
        return true;
    }

    const TGameProcess& FGame;
    QList<QImage> FFaces, FDigits;
    QImage FBack;
};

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
