#include "WindowThreadWatch.h"

WindowThreadWatch::WindowThreadWatch()
{
    QObject::connect(&ticker, &QTimer::timeout, [this] {
        longestWait = qMax(longestWait, sinceLastTick.restart());
    });
    sinceLastTick.start();
    ticker.start(1);
}
