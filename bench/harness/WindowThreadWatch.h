#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Measures how long the window's thread went without getting back to its event loop: a timer on
// it fires as often as it can, and the longest gap between two firings is kept.
class WindowThreadWatch
{
public:
    WindowThreadWatch();

    qint64 longestWaitMs() const { return longestWait; }

private:
    QTimer ticker;
    QElapsedTimer sinceLastTick;
    qint64 longestWait = 0;
};
