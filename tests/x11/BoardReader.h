#pragma once

#include "X11Fixture.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <map>
#include <optional>

// Reads the running game's board off the screen, comparing with the rendered pictures.
inline constexpr int Back = -1;
inline constexpr int Empty = -2;

inline QImage Art(const QString& file) {
    return QImage(QStringLiteral(TUMBALO_ART_DIR "/") + file).convertToFormat(QImage::Format_RGB32);
}

class TScreenReader {
public:
    // The card faces as the game letters them, in English unless `faces` are given.
    explicit TScreenReader(const TGameProcess& game, TLayout layout = {}, QList<QImage> faces = {})
        : FGame(game), FLayout(layout), FFaces(std::move(faces)) {
        // Twice as large, the cards show the pictures at twice the density as they are.
        const QString sharp = layout.Zoom() == 2 ? QStringLiteral("@2x") : QString();
        for (int i = int(FFaces.size()); i < 25; ++i)
            FFaces.append(
                Art(QStringLiteral("kepek/%1%2.bmp").arg(i, 2, 10, QLatin1Char('0')).arg(sharp)));
        FBack = Art(QStringLiteral("hatlapok/2%1.bmp").arg(sharp));
        for (int d = 0; d < 10; ++d)
            FDigits.append(Art(QStringLiteral("szamjegyek/%1.bmp").arg(d)));
    }

    // The face card n shows, Back, or Empty when the card is off the board.
    int CardAt(int n) const {
        const QImage screen = GrabScreen();
        const QPoint at = FGame.Geometry().topLeft() + FLayout.Place(n);
        if (Shows(screen, at, FBack))
            return Back;
        for (int i = 0; i < FFaces.size(); ++i)
            if (Shows(screen, at, FFaces[i]))
                return i;
        return Empty;
    }

    // The three digits of a display, or "?" where no glyph matches.
    QString Score() const { return Digits(229); }
    QString Bonus() const { return Digits(145); }
    QString Digits(int top) const {
        const QImage screen = GrabScreen();
        const QPoint origin = FGame.Geometry().topLeft();
        QString text;
        for (int left : {668, 693, 718}) {
            QString digit = QStringLiteral("?");
            for (int d = 0; d < 10; ++d)
                if (Shows(screen, origin + QPoint(left, top), FDigits[d]))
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

public:
    const TLayout& Layout() const { return FLayout; }

private:
    const TGameProcess& FGame;
    TLayout FLayout;
    QList<QImage> FFaces, FDigits;
    QImage FBack;
};

// Where card n of the whole board is, relative to the main window.
inline QPoint CardCentre(int n) {
    return TLayout{}.Centre(n);
}

// Plays like a child with a perfect memory, with the mouse and the screen only:
// turns up cards it has not seen and pairs a card with a partner it has seen.
class TMemoryPlayer {
public:
    TMemoryPlayer(const TGameProcess& game, const TScreenReader& reader)
        : FGame(game), FReader(reader) {
        for (int n = 1; n <= reader.Layout().Count(); ++n)
            FUnseen.append(n);
    }

    struct TTurn {
        int First = 0, Second = 0;
        int FirstFace = Empty, SecondFace = Empty;
        bool Pair() const { return FirstFace == SecondFace; }
        bool Unicorns() const { return Pair() && FirstFace == 0; }
    };

    // Plays one turn and waits until both cards show their faces. With avoidUnicorns
    // it turns the unicorn pair up together only when nothing else is left; an unseen
    // card may still turn out to be the second unicorn.
    std::optional<TTurn> PlayTurn(bool avoidUnicorns) {
        TTurn turn;
        if (const auto known = KnownPair(avoidUnicorns)) {
            turn.First = known->first;
            turn.Second = known->second;
        } else {
            turn.First = FUnseen.isEmpty() ? FSeen.begin()->first : FUnseen.first();
        }
        const auto firstFace = TurnUp(turn.First);
        if (!firstFace)
            return std::nullopt;
        turn.FirstFace = *firstFace;
        if (turn.Second == 0)
            turn.Second = ChooseSecond(turn.First, turn.FirstFace, avoidUnicorns);
        const auto secondFace = TurnUp(turn.Second);
        if (!secondFace)
            return std::nullopt;
        turn.SecondFace = *secondFace;
        if (turn.Pair()) {
            FSeen.erase(turn.First);
            FSeen.erase(turn.Second);
        } else {
            FSeen[turn.First] = turn.FirstFace;
            FSeen[turn.Second] = turn.SecondFace;
        }
        return turn;
    }

    // Waits until the turn is over on the screen: a pair gone, a mismatch turned back.
    bool WaitForOutcome(const TTurn& turn) const {
        const int expected = turn.Pair() ? Empty : Back;
        for (int n : {turn.First, turn.Second})
            if (!FReader.WaitFor(n, [expected](int shown) { return shown == expected; }))
                return false;
        return true;
    }

    int CardsLeft() const { return int(FUnseen.size() + FSeen.size()); }

private:
    std::optional<std::pair<int, int>> KnownPair(bool avoidUnicorns) const {
        std::map<int, int> byFace;
        for (auto [card, face] : FSeen) {
            if (avoidUnicorns && face == 0 && CardsLeft() > 2)
                continue;
            if (byFace.count(face))
                return std::make_pair(byFace[face], card);
            byFace[face] = card;
        }
        return std::nullopt;
    }

    int ChooseSecond(int first, int face, bool avoidUnicorns) const {
        for (auto [card, seenFace] : FSeen)
            if (card != first && seenFace == face && !(avoidUnicorns && face == 0))
                return card;
        if (face == 0 && avoidUnicorns)
            for (auto [card, seenFace] : FSeen)
                if (card != first && seenFace != 0)
                    return card; // a known mismatch keeps the unicorn for later
        for (int card : FUnseen)
            if (card != first)
                return card;
        for (auto [card, seenFace] : FSeen)
            if (card != first)
                return card;
        return first;
    }

    std::optional<int> TurnUp(int n) {
        const QPoint centre = FReader.Layout().Centre(n);
        FGame.ClickAt(centre.x(), centre.y());
        FUnseen.removeOne(n);
        return FReader.WaitFor(n, [](int shown) { return shown >= 0; });
    }

    const TGameProcess& FGame;
    const TScreenReader& FReader;
    QList<int> FUnseen;
    std::map<int, int> FSeen; // face-down card -> its face
};
