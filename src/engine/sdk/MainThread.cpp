/*
 * Keeps a mutex-guarded queue of callbacks that Drain runs in posting order, logging what a
 * callback throws.
 */
#include "engine/sdk/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/Debug.h"

namespace engine::sdk {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> q;
    return q;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    // Calling an empty std::function throws, so it never enters the queue.
    if (!work) return;
    std::lock_guard<std::mutex> lock(Lock());
    Queue().push_back(std::move(work));
}

void MainThread::Drain() {
    std::deque<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lock(Lock());
        // The swap empties the queue under the lock and the batch runs after its release, so a
        // callback may call Post without deadlock. With A and B queued, a C posted by A waits for
        // the next drain.
        now.swap(Queue());
    }
    for (auto& work : now) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Service callback failed: ") + e.what());
        } catch (...) {
            Debug::LogException("Service callback failed: unknown exception");
        }
    }
}

std::size_t MainThread::Pending() {
    std::lock_guard<std::mutex> lock(Lock());
    return Queue().size();
}

void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(Lock());
    Queue().clear();
}

}  // namespace engine::sdk
