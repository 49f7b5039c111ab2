/*
 * Turns face indexes and card numbers into translated words: the face is looked up in a fixed
 * table, then a phrase is built around it or around the card's number.
 */
#include "CardNames.h"

#include "Game.h"

#include <QCoreApplication>
#include <array>

QString FaceName(qint32 face) {
    // The same words the pictures carry beneath their creatures, in list order.
    static constexpr std::array<const char*, 25> Words = {
        QT_TRANSLATE_NOOP("Cards", "Unicorn"),   QT_TRANSLATE_NOOP("Cards", "Ant"),
        QT_TRANSLATE_NOOP("Cards", "Bee"),       QT_TRANSLATE_NOOP("Cards", "Cat"),
        QT_TRANSLATE_NOOP("Cards", "Deer"),      QT_TRANSLATE_NOOP("Cards", "Elephant"),
        QT_TRANSLATE_NOOP("Cards", "Fox"),       QT_TRANSLATE_NOOP("Cards", "Goose"),
        QT_TRANSLATE_NOOP("Cards", "Hippo"),     QT_TRANSLATE_NOOP("Cards", "Iguana"),
        QT_TRANSLATE_NOOP("Cards", "Jellyfish"), QT_TRANSLATE_NOOP("Cards", "Kangaroo"),
        QT_TRANSLATE_NOOP("Cards", "Lizard"),    QT_TRANSLATE_NOOP("Cards", "Mouse"),
        QT_TRANSLATE_NOOP("Cards", "Narwhal"),   QT_TRANSLATE_NOOP("Cards", "Owl"),
        QT_TRANSLATE_NOOP("Cards", "Penguin"),   QT_TRANSLATE_NOOP("Cards", "Quail"),
        QT_TRANSLATE_NOOP("Cards", "Rabbit"),    QT_TRANSLATE_NOOP("Cards", "Snail"),
        QT_TRANSLATE_NOOP("Cards", "Turtle"),    QT_TRANSLATE_NOOP("Cards", "Vulture"),
        QT_TRANSLATE_NOOP("Cards", "Wolf"),      QT_TRANSLATE_NOOP("Cards", "Yak"),
        QT_TRANSLATE_NOOP("Cards", "Zebra")};
    // An index outside 0 to 24, such as the -1 of a card not yet dealt, gives an empty string
    // instead of a read past the table.
    if (face < 0 || face >= qint32(Words.size()))
        return {};
    // Translated at each call, because the table holds only the marked English words.
    return QCoreApplication::translate("Cards", Words[size_t(face)]);
}

QString CardName(const TGame& game, int n) {
    // Slot 0 of Cards is no card, so n indexes it directly; it must be 1 to Count(), which is not
    // checked here.
    const TKartya& card = game.Cards[size_t(n)];
    if (card.FaceUp)
        return QCoreApplication::translate("Cards", "%1, face up").arg(FaceName(card.Tag));
    return QCoreApplication::translate("Cards", "Card %1 of %2, face down")
        .arg(n)
        .arg(game.Shape.Count());
}
