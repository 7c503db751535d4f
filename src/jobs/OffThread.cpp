/*
 * Relays blocking work's progress to its job only when it reaches a new thousandth.
 */
#include "OffThread.h"

namespace {

constexpr qint64 progressSteps = 1000;

} // namespace

void WorkReport::progress(qint64 done, qint64 total)
{
    // With an unknown total, only the first report is sent.
    const qint64 shown = total > 0 ? done * progressSteps / total : 0;
    if (shown == lastShown)
        return;
    lastShown = shown;
    emit relay->progress(done, total);
}
