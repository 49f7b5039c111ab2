#pragma once

#include "Speaker.h"
#include "game/GameClock.h"

// The game's time while names may be said: the same clock, but a turn's wait lasts until
// the name still to be heard has been heard (TSpeaker::WaitMs).
class TSpeakingClock : public TGameClock {
public:
    TSpeakingClock(TGameClock& inner, const TSpeaker& speaker) : FInner(inner), FSpeaker(speaker) {
        FInner.Tick = [this] {
            if (Tick)
                Tick();
        };
    }
    void WaitMs(qint32 ms) override { FInner.WaitMs(FSpeaker.WaitMs(ms)); }
    void StartTicks() override { FInner.StartTicks(); }
    void StopTicks() override { FInner.StopTicks(); }
    bool Ticking() const override { return FInner.Ticking(); }

private:
    TGameClock& FInner;
    const TSpeaker& FSpeaker;
};
