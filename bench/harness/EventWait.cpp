/*
 * Runs a local event loop that checks the condition every 5 ms, until it holds or a single-shot
 * timer quits the loop at the timeout.
 */
#include "EventWait.h"

#include <QEventLoop>
#include <QTimer>

bool runEventsUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // When the condition already holds, returns at once without starting a loop.
    if (condition())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}
