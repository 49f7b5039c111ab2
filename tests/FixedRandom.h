#pragma once

#include "game/Random.h"

#include <algorithm>

// Always draws the same number (clamped into range), whatever the seed. With 0 the
// unicorn replaces face 1 and the faces lie in order: card n pairs with card n + 24,
// and cards 1 and 25 are the unicorns.
class TFixedRandom : public TRandom {
public:
    explicit TFixedRandom(qint32 value) : FValue(value) {}
    void Randomize(quint64) override {}
    qint32 Random(qint32 n) override { return std::min(FValue, n - 1); }

private:
    qint32 FValue;
};
