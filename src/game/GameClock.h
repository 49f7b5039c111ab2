#pragma once

#include <QtGlobal>
#include <functional>

// The round's time: the waits of a turn and the one-second countdown. The program gives
// a clock that runs the event loop; tests give one that steps at once.
class TGameClock {
public:
    virtual ~TGameClock() = default;

    // Returns after at least ms milliseconds (none if ms <= 0); countdown ticks and
    // whatever else the program does go on meanwhile.
    virtual void WaitMs(qint32 ms) = 0;
    // Starting a stopped countdown begins a full second; starting a running one changes
    // nothing.
    virtual void StartTicks() = 0;
    virtual void StopTicks() = 0;
    virtual bool Ticking() const = 0;

    // Entered once a second while the countdown runs; set by the game.
    std::function<void()> Tick;
};
