#pragma once
// Waits until a condition holds, re-checking it between yields, at most for a wall-clock guard.
// For state that worker threads change and that has no condition variable of its own.

#include <chrono>
#include <thread>

namespace testsupport {

template <class Condition>
bool WaitUntil(Condition&& condition, std::chrono::milliseconds guard = std::chrono::milliseconds(5000)) {
    auto deadline = std::chrono::steady_clock::now() + guard;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace testsupport
