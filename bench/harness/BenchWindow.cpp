/*
 * Builds the bench's main window with startReadyTestWindow, and gives helpers that wait until its
 * progress bar shows idle and read its status line.
 */
#include "BenchWindow.h"

#include "EventWait.h"

#include <QProgressBar>
#include <QStatusBar>

BenchWindow::BenchWindow() : window(startReadyTestWindow(responder, game)) { }

// Idle is a progress bar maximum of 1; the wait gives up after an hour, 60 * 60 * 1000 ms.
bool waitUntilIdle(KavraVodavi *window)
{
    return runEventsUntil([window] { return progressBarOf(*window)->maximum() == 1; },
                          60 * 60 * 1000);
}

QString statusLine(KavraVodavi *window)
{
    return window->statusBar()->currentMessage();
}
