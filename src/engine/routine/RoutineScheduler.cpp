#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::string Describe(const RoutineState& s) {
    std::string who = s.owner != nullptr ? s.owner->TypeName() : std::string("Behaviour");
    if (!s.name.empty()) who += "." + s.name;
    return who + " coroutine";
}

void ReportError(const RoutineState& s, const std::exception_ptr& error) {
    LogCaught(Describe(s), error);
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine body, std::string name) {
    if (!body.valid()) return Coroutine();
    auto state = std::make_shared<RoutineState>();
    state->handle = body.Release();
    state->owner = &owner;
    state->name = std::move(name);
    owner.routines_.push_back(state);
    Step(state);
    return Coroutine(state);
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->stepping) return;
    if (state->stopRequested) {  // marked by a stop that has not reached it yet
        Finish(state);
        return;
    }
    std::shared_ptr<RoutineState> keep = state;  // the step may drop every other reference
    state->stepping = true;
    state->handle.resume();
    state->stepping = false;
    auto& promise = state->handle.promise();
    if (promise.error) {
        ReportError(*state, promise.error);
        Finish(state);
        return;
    }
    if (state->stopRequested || state->handle.done()) {
        Finish(state);
        return;
    }
    YieldInstruction what = std::move(promise.current);
    promise.current = YieldInstruction();
    Wait(state, what);
}

void RoutineScheduler::Wait(const std::shared_ptr<RoutineState>& state, const YieldInstruction& what) {
    using Kind = YieldInstruction::Kind;
    state->waitKind = what.kind();
    state->yieldFrame = Time::frameCount();
    switch (what.kind()) {
        case Kind::NextFrame:
            frameWaiters_.push_back(state);
            break;
        case Kind::Seconds:
            state->due = Time::timeAsDouble() + what.seconds();
            frameWaiters_.push_back(state);
            break;
        case Kind::RealSeconds:
            state->due = Time::realtimeSinceStartupAsDouble() + what.seconds();
            frameWaiters_.push_back(state);
            break;
        case Kind::EndOfFrame:
            endOfFrame_.push_back(state);
            break;
        case Kind::FixedUpdate:
            fixedStep_.push_back(state);
            break;
        case Kind::Operation:
            state->operation = what.operation();
            frameWaiters_.push_back(state);
            break;
        case Kind::Routine: {
            const auto& other = what.routine();
            if (other == nullptr || other->finished || other == state) {
                // Nothing left to wait for: go on next frame.
                state->waitKind = Kind::NextFrame;
                frameWaiters_.push_back(state);
            } else {
                other->waiters.push_back(state);
            }
            break;
        }
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    state->finished = true;
    if (state->handle) {
        Routine::Handle h = std::exchange(state->handle, {});
        h.destroy();
    }
    state->operation.reset();
    if (Behaviour* owner = state->owner) {
        auto& list = owner->routines_;
        auto it = std::find(list.begin(), list.end(), state);
        if (it != list.end()) list.erase(it);
        state->owner = nullptr;
    }
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    // A waiter that is being stopped itself (StopAll over its owner) is not resumed.
    for (const auto& w : waiters)
        if (!w->finished && !w->stopRequested && w->waitKind == YieldInstruction::Kind::Routine) Step(w);
}

void RoutineScheduler::RequestStop(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    if (state->stepping) {
        state->stopRequested = true;  // ends when its current step returns
        return;
    }
    Finish(state);
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    if (routine.state_) RequestStop(routine.state_);
}

void RoutineScheduler::StopByName(Behaviour& owner, std::string_view name) {
    auto list = owner.routines_;  // stopping edits the owner's list
    for (const auto& s : list)
        if (s->name == name) RequestStop(s);
}

void RoutineScheduler::MarkStopping(Behaviour& owner) {
    for (const auto& s : owner.routines_) s->stopRequested = true;
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    if (owner.routines_.empty()) return;
    // Mark them all first: ending one must not resume another of the same owner
    // that waits for it.
    MarkStopping(owner);
    auto list = std::move(owner.routines_);
    owner.routines_.clear();
    for (const auto& s : list) {
        s->owner = nullptr;
        RequestStop(s);
    }
}

template <class Ready>
void RoutineScheduler::Drain(std::vector<std::shared_ptr<RoutineState>>& list, Ready ready) {
    // Routines that yield again while this runs land in `list` and wait for the
    // next pass; the scratch vector keeps its capacity, so a frame allocates nothing.
    scratch_.swap(list);
    for (auto& s : scratch_) {
        if (s->finished) continue;
        if (ready(*s)) {
            std::shared_ptr<RoutineState> running = std::move(s);
            Step(running);
        } else {
            list.push_back(std::move(s));
        }
    }
    scratch_.clear();
}

void RoutineScheduler::ResumeFrame() {
    RunInvokes();
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::realtimeSinceStartupAsDouble();
    Drain(frameWaiters_, [&](const RoutineState& s) {
        if (s.yieldFrame >= frame) return false;
        switch (s.waitKind) {
            case YieldInstruction::Kind::Seconds:
                return Time::Reached(now, s.due);
            case YieldInstruction::Kind::RealSeconds:
                return Time::Reached(realNow, s.due);
            case YieldInstruction::Kind::Operation:
                return s.operation->isDone();
            default:
                return true;
        }
    });
}

void RoutineScheduler::ResumeFixedStep() {
    Drain(fixedStep_, [](const RoutineState&) { return true; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    Drain(endOfFrame_, [](const RoutineState&) { return true; });
}

void RoutineScheduler::Invoke(Behaviour& owner, std::string name, double delay, double rate) {
    invokes_.push_back(std::make_unique<InvokeEntry>(InvokeEntry{
        &owner, Ref<Behaviour>(&owner), std::move(name), Time::timeAsDouble() + delay, rate, false}));
}

void RoutineScheduler::CancelInvoke(Behaviour& owner, std::string_view name) {
    for (auto& e : invokes_)
        if (e->owner == &owner && (name.empty() || e->name == name)) {
            e->cancelled = true;
            invokesCancelled_ = true;
        }
    if (!runningInvokes_) CompactInvokes();
}

bool RoutineScheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    for (const auto& e : invokes_)
        if (!e->cancelled && e->owner == &owner && (name.empty() || e->name == name)) return true;
    return false;
}

void RoutineScheduler::RunInvokes() {
    if (invokes_.empty()) return;
    runningInvokes_ = true;
    const double now = Time::timeAsDouble();
    const std::size_t count = invokes_.size();  // invokes added now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        InvokeEntry* e = invokes_[i].get();  // entries stay put while this runs
        if (e->cancelled || !Time::Reached(now, e->due)) continue;
        if (e->rate > 0.0) {
            e->due += e->rate;
        } else {
            e->cancelled = true;
            invokesCancelled_ = true;
        }
        RunGuarded([e] { e->owner->CallMethod(e->name); },
                   [e] {
                       Behaviour* alive = e->ownerRef.Get();
                       return (alive != nullptr ? alive->TypeName() : std::string("Behaviour")) + "." +
                              e->name;
                   });
    }
    runningInvokes_ = false;
    CompactInvokes();
}

void RoutineScheduler::CompactInvokes() {
    if (!invokesCancelled_) return;
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& e) { return e->cancelled; });
    invokesCancelled_ = false;
}

void RoutineScheduler::StopTree(const std::shared_ptr<RoutineState>& state) {
    // Ends a routine and everything waiting on it without resuming any of them.
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    RequestStop(state);
    for (const auto& w : waiters) StopTree(w);
}

void RoutineScheduler::Clear() {
    for (auto* list : {&frameWaiters_, &endOfFrame_, &fixedStep_}) {
        auto items = std::move(*list);
        list->clear();
        for (const auto& s : items) StopTree(s);
    }
    if (runningInvokes_) {
        // Emptied from inside an invoked method: the running pass still walks
        // the entries, so cancel them and let it compact.
        for (auto& e : invokes_) e->cancelled = true;
        invokesCancelled_ = !invokes_.empty();
        return;
    }
    invokes_.clear();
    invokesCancelled_ = false;
}

}  // namespace engine
