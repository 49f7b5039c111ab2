/*
 * Measures waits with a tick count and keeps events flowing meanwhile, so Timer1, once started,
 * calls Tick every second even during a wait.
 */
#include "SystemClock.h"

#include "toolkit/Application.h"

#include <QCoreApplication>
#include <chrono>

TTickCount SystemTickCount() {
    return [] {
        return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count());
    };
}

TSystemClock::TSystemClock() {
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1000);
    QObject::connect(&Timer1, &QTimer::timeout, [this] {
        if (Tick)
            Tick();
    });
}

void TSystemClock::WaitMs(qint32 ms) {
    Toolkit::NestedLoop nested;
    const quint32 t0 = TickCount();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        // Runs before the first check, so a wait of 0 or less still handles pending events once.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const quint32 elapsed = TickCount() - t0; // modulo 2^32: survives the wrap
        if (qint64(elapsed) >= qint64(ms))
            return;
        // Sleep until the next event or the deadline, whichever comes first.
        wake.start(int(qint64(ms) - qint64(elapsed)));
        // Needs wake running: with no other event, its timeout is what ends this call, and the
        // loop then checks the time again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
