#pragma once
// What a routine step waits for. A routine (`engine::Routine`) yields one of:
//   nullptr                      the next frame
//   WaitForSeconds(s)            s seconds of game time (follows Time.timeScale)
//   WaitForSecondsRealtime(s)    s seconds of real time
//   WaitForEndOfFrame()          the end of this frame, after every LateUpdate
//   WaitForFixedUpdate()         the end of the next fixed step
//   a Coroutine                  that routine's end (however it ends)
//   a shared_ptr to an AsyncOperation (or subclass)   the operation's isDone
// Waits other than the end of frame, a fixed step and another routine resume
// in a later frame than the one in which they were yielded.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Coroutine.h"

namespace engine {

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};

struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

class YieldInstruction {
public:
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Routine, Operation };

    YieldInstruction() = default;
    YieldInstruction(std::nullptr_t) {}  // NOLINT: `co_yield nullptr`
    YieldInstruction(WaitForSeconds w) : kind_(Kind::Seconds), seconds_(w.seconds) {}               // NOLINT
    YieldInstruction(WaitForSecondsRealtime w) : kind_(Kind::RealSeconds), seconds_(w.seconds) {}   // NOLINT
    YieldInstruction(WaitForEndOfFrame) : kind_(Kind::EndOfFrame) {}                                // NOLINT
    YieldInstruction(WaitForFixedUpdate) : kind_(Kind::FixedUpdate) {}                              // NOLINT
    YieldInstruction(const Coroutine& routine) : kind_(Kind::Routine), routine_(routine.state_) {}  // NOLINT
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> YieldInstruction(std::shared_ptr<Op> op)  // NOLINT
        : kind_(op ? Kind::Operation : Kind::NextFrame), operation_(std::move(op)) {}

    Kind kind() const { return kind_; }
    float seconds() const { return seconds_; }
    const std::shared_ptr<RoutineState>& routine() const { return routine_; }
    const AsyncOperationPtr& operation() const { return operation_; }

private:
    Kind kind_ = Kind::NextFrame;
    float seconds_ = 0.0f;
    std::shared_ptr<RoutineState> routine_;
    AsyncOperationPtr operation_;
};

}  // namespace engine
