#pragma once

#include <QtGlobal>
#include <functional>

// The deal's generator: re-seeded before every draw.
class TRandom {
public:
    virtual ~TRandom() = default;
    // Starts a new sequence from the seed.
    virtual void Randomize(quint64 seed);
    // A pseudo-random integer from 0 to n - 1 (n > 0).
    virtual qint32 Random(qint32 n);

private:
    quint64 FState = 0;
};

// A monotonic clock in nanoseconds, read before every draw.
using TClock = std::function<quint64()>;
TClock SteadyClock();
