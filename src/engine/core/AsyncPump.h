#pragma once
// Steps the engine's own asynchronous operations (bundle opens, asset loads,
// scene loads) once per frame on the main thread, in the loop's poll phase,
// before routines look at finished operations. An operation hands in a step
// function when it starts; the step returns true once the operation is
// finished, and is then dropped. A step added during a pump first runs in the
// next pump, so an operation never finishes in the frame it started.

#include <functional>
#include <vector>

#include "engine/loop/PlayerLoop.h"

namespace engine {

class AsyncPump {
public:
    static AsyncPump& Instance();

    using Step = std::function<bool()>;
    void Add(Step step);

    // One pass over the pending steps. A step that throws is logged and dropped.
    void Pump();
    FrameHookId AttachTo(PlayerLoop& loop);

    std::size_t pendingCount() const { return pending_.size() + added_.size(); }
    // Drops every pending step (a fresh world in tests).
    void Clear();

private:
    AsyncPump() = default;
    std::vector<Step> pending_;
    std::vector<Step> added_;
    bool pumping_ = false;
};

}  // namespace engine
