#pragma once
// A queue that worker threads push to and a test pops from with a bounded wait, so a test
// waits for a completion on a condition variable instead of sleeping.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace testsupport {

template <class T>
class BlockingQueue {
public:
    // Notifies under the lock, so a test may destroy the queue as soon as its Pop returned.
    void Push(T value) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(value));
        ready_.notify_all();
    }

    // The oldest item, or nothing when none came within the guard.
    std::optional<T> Pop(std::chrono::milliseconds guard = std::chrono::milliseconds(5000)) {
        std::unique_lock lock(mutex_);
        if (!ready_.wait_for(lock, guard, [&] { return !items_.empty(); })) return std::nullopt;
        T value = std::move(items_.front());
        items_.pop_front();
        return value;
    }

    std::size_t Size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> items_;
};

}  // namespace testsupport
