#pragma once
// An asynchronous engine operation (bundle open, asset load, scene load, web
// request). Polled on the main thread once per frame by whoever drives it; it
// reports progress, isDone and, through its subclass, a result. Routines can
// wait for one to finish.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }

    // Called once when the operation finishes (immediately if it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (done_) {
            callback(*this);
            return;
        }
        completed_.push_back(std::move(callback));
    }

protected:
    void SetProgress(float p) { progress_ = p; }
    // Marks the operation finished, with progress 1, and runs the callbacks once. Every callback
    // runs even when an earlier one throws (a waiting routine is never left behind); the first
    // exception is passed on after the last callback.
    void Finish() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        completed_.clear();
        std::exception_ptr failure;
        for (auto& cb : callbacks) {
            try {
                cb(*this);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
