#pragma once

#include "X11Fixture.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <optional>

// Reads the running game's board off the screen, comparing with the rendered pictures.
inline constexpr int Back = -1;
inline constexpr int Empty = -2;

inline QImage Art(const QString& file) {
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

    const TGameProcess& FGame;
    QList<QImage> FFaces, FDigits;
    QImage FBack;
};
