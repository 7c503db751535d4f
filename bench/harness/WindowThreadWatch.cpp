/*
 * Ticks a 1 ms timer on the window thread; the longest gap between ticks, with the status shown
 * before it, measures that thread's worst stall.
 */
#include "WindowThreadWatch.h"

WindowThreadWatch::WindowThreadWatch(const std::function<QString()> &onScreen)
{
    QObject::connect(&ticker, &QTimer::timeout, [this, onScreen] {
        // restart returns the time since the last tick and starts counting again.
        const qint64 wait = sinceLastTick.restart();
        if (wait > longestWait) {
            longestWait = wait;
            shownBefore = shown;
        }
        // The status is sampled after the comparison, so shownBefore holds what was on screen
        // before the stall began.
        shown = onScreen();
    });
    sinceLastTick.start();
    ticker.start(1);
}
