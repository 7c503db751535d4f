/*
 * Keeps one process-wide hook; noteChange calls it, or does nothing while none is set.
 */
#include "ChangeObserver.h"

namespace {

ChangeObserver currentObserver = nullptr;

} // namespace

void setChangeObserver(ChangeObserver observer)
{
    currentObserver = observer;
}

void noteChange()
{
    if (currentObserver)
        currentObserver();
}
