#include "FaceNames.h"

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
