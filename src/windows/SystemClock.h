#pragma once

#include "game/GameClock.h"

#include <QTimer>
#include <functional>

// A millisecond tick count that wraps from 2^32 - 1 to 0.
using TTickCount = std::function<quint32()>;
TTickCount SystemTickCount();

// The game's time on the desktop: the countdown is Timer1, and a wait is a loop of its
// own that handles every event meanwhile, so a click, a tick or a dialog can come in the
// middle of a turn.
class TSystemClock : public TGameClock {
public:
    TSystemClock();

    // The one-second countdown timer.
    QTimer Timer1;
    // Replaced by tests.
    TTickCount TickCount = SystemTickCount();

    // Handles events throughout and sleeps between them.
    void WaitMs(qint32 ms) override;
    void StartTicks() override { Timer1.start(); }
    void StopTicks() override { Timer1.stop(); }
    bool Ticking() const override { return Timer1.isActive(); }
};
