#pragma once
// The handle of a started routine, as StartCoroutine returns it: stop it with
// Behaviour::StopCoroutine, or yield it from another routine to wait for its end.
// An empty handle means the routine could not start.

#include <memory>

namespace engine {

struct RoutineState;

class Coroutine {
public:
    Coroutine() = default;
    // True from the start until the routine ends (finishes, fails or is stopped).
    bool isRunning() const;
    explicit operator bool() const { return state_ != nullptr; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.state_ == b.state_; }

private:
    friend class RoutineScheduler;
    friend class YieldInstruction;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
