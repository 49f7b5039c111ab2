/*
 * Steps a seeded 64-bit state and scrambles it into bounded integers; equal seeds repeat the
 * sequence.
 */
#include "Random.h"

#include <chrono>

void TRandom::Randomize(quint64 seed) {
    FState = seed;
}

qint32 TRandom::Random(qint32 n) {
    // splitmix64: neighbouring clock readings give unrelated draws.
    quint64 z = (FState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Multiplying the high 32 bits by n keeps the result below n: 0x80000000 with n = 24 gives 12.
    return qint32(((z >> 32) * quint64(quint32(n))) >> 32);
}

TClock SteadyClock() {
    return [] {
        return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count());
    };
}
