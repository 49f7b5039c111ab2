#pragma once

#include "game/GameClock.h"

#include <QList>
#include <algorithm>
#include <functional>

// A clock that steps at once: a wait moves its time on by the wait's length, firing
// every countdown tick that falls due on the way. Now() counts milliseconds from 0.
class TFakeClock : public TGameClock {
public:
    qint64 Now() const { return FNow; }
    // The waits asked for, in order.
    QList<qint32> Waits;
    // Entered at the start of every wait, before time moves on: what a player does
    // while the cards are shown.
    std::function<void(qint32 ms)> DuringWait;

    void WaitMs(qint32 ms) override {
        Waits.append(ms);
        if (DuringWait)
            DuringWait(ms);
        Advance(ms);
    }
    void StartTicks() override {
        if (!FTicking)
            FNextTick = FNow + 1000;
        FTicking = true;
    }
    void StopTicks() override { FTicking = false; }
    bool Ticking() const override { return FTicking; }

    // Time passes; the countdown ticks on whole seconds after its start.
    void Advance(qint64 ms) {
        const qint64 until = FNow + std::max<qint64>(ms, 0);
        while (FTicking && FNextTick <= until) {
            FNow = FNextTick;
            FNextTick += 1000;
            if (Tick)
                Tick();
        }
        FNow = until;
    }

private:
    qint64 FNow = 0;
    qint64 FNextTick = 0;
    bool FTicking = false;
};
