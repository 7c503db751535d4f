#pragma once

#include "ModalResponder.h"
#include "TestWindow.h"
#include "window/KavraVodavi.h"

#include <memory>

// The main window as the tests build it, past the start-up exchange, with its game directory and
// the responder that answers its boxes (any box is recorded and closed).
struct BenchWindow
{
    BenchWindow();

    TestGameDirectory game;
    ModalResponder responder;
    std::unique_ptr<KavraVodavi> window;
};

// Runs the event loop until the window leaves its busy state (a download has ended either way).
bool waitUntilIdle(KavraVodavi *window);

// The status line, for a failure's reason.
QString statusLine(KavraVodavi *window);
