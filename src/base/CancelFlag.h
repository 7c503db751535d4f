#pragma once

#include <atomic>

// A player's Cancel: set on one thread, seen by long work on another, which then stops at its next
// safe point.
class CancelFlag
{
public:
    void cancel() { cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> cancelled {false};
};
