/*
 * Runs each pending step once per pass and keeps those that are not finished. New steps collect in
 * added_ and move to pending_ at the start of a pass, so adding from inside a step does not
 * disturb the loop.
 */
#include "engine/core/AsyncPump.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

namespace engine {

AsyncPump& AsyncPump::Instance() {
    static AsyncPump pump;
    return pump;
}

void AsyncPump::Add(Step step) {
    if (step) added_.push_back(std::move(step));
}

void AsyncPump::Pump() {
    // A step that calls Pump itself gets no nested pass.
    if (pumping_) return;
    pumping_ = true;
    for (auto& s : added_) pending_.push_back(std::move(s));
    added_.clear();
    std::vector<Step> keep;
    keep.reserve(pending_.size());
    auto running = std::move(pending_);
    pending_.clear();
    for (auto& step : running) {
        // Starts as true so that a step that throws, and never assigns it, counts as finished and
        // is dropped.
        bool done = true;
        RunGuarded([&] { done = step(); }, "Asynchronous operation failed");
        if (!done) keep.push_back(std::move(step));
    }
    // Steps added by a finished step's callbacks wait in added_ for the next pump.
    for (auto& s : pending_) keep.push_back(std::move(s));
    pending_ = std::move(keep);
    pumping_ = false;
}

FrameHookId AsyncPump::AttachTo(PlayerLoop& loop) {
    return loop.AddFrameHook(FramePhase::Poll, [this] { Pump(); });
}

void AsyncPump::Clear() {
    pending_.clear();
    added_.clear();
}

}  // namespace engine
