#include "CardNames.h"

#include "Game.h"

#include <array>

QString FaceName(qint32 face) {
    // The same words the pictures carry beneath their creatures, in list order.
    static constexpr std::array<const char*, 25> Words = {
        "Unicorn", "Ant",   "Bee",     "Cat",       "Deer",     "Elephant", "Fox",
        "Goose",   "Hippo", "Iguana",  "Jellyfish", "Kangaroo", "Lizard",   "Mouse",
        "Narwhal", "Owl",   "Penguin", "Quail",     "Rabbit",   "Snail",    "Turtle",
        "Vulture", "Wolf",  "Yak",     "Zebra"};
    if (face < 0 || face >= qint32(Words.size()))
        return {};
    return QString::fromLatin1(Words[size_t(face)]);
}

QString CardName(const TGame& game, int n) {
    const TKartya& card = game.Cards[size_t(n)];
    if (card.FaceUp)
        return QStringLiteral("%1, face up").arg(FaceName(card.Tag));
    return QStringLiteral("Card %1 of %2, face down").arg(n).arg(game.Shape.Count());
}
