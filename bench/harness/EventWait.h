#pragma once

#include <functional>

// Runs the event loop until the condition holds or the time is up; true when it holds. Unlike
// QTest::qWaitFor it blocks in the event loop as the program does, instead of sleeping between
// rounds of events, which would hold a transfer back.
bool runEventsUntil(const std::function<bool()> &condition, int timeoutMs);
