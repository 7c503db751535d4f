#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>

// Measures how long the window's thread went without getting back to its event loop: a timer on
// it fires as often as it can, and the longest gap between two firings is kept.
class WindowThreadWatch
{
public:
    // onScreen: what the window shows, kept for the longest wait.
    explicit WindowThreadWatch(const std::function<QString()> &onScreen);

    qint64 longestWaitMs() const { return longestWait; }
    QString shownBeforeLongestWait() const { return shownBefore; }

private:
    QTimer ticker;
    QElapsedTimer sinceLastTick;
    qint64 longestWait = 0;
    QString shown;
    QString shownBefore;
};
