#pragma once
// The body of a routine: a C++20 coroutine returning engine::Routine that
// `co_yield`s what it waits for (see YieldInstruction.h). Nothing runs until a
// behaviour starts it with StartCoroutine, which runs the first step at once.
//
//     engine::Routine Blink() {
//         for (;;) { Toggle(); co_yield engine::WaitForSeconds(0.5f); }
//     }
//     StartCoroutine(Blink());

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routine/YieldInstruction.h"

namespace engine {

class Routine {
public:
    struct promise_type {
        YieldInstruction current;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(YieldInstruction what) noexcept {
            current = std::move(what);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the caller (the scheduler), which destroys it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
