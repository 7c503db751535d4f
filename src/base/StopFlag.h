#pragma once

#include <atomic>

// Raised on one thread, seen by long work on another, which then stops at its next safe point.
class StopFlag
{
public:
    void raise() { raised.store(true, std::memory_order_relaxed); }
    bool isRaised() const { return raised.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> raised {false};
};
