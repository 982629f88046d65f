#pragma once
// Runs the routines and delayed invokes of one scene's behaviours. The player
// loop calls the Resume... steps at their frame phases; behaviours reach it
// through their scene (Behaviour::StartCoroutine, Invoke and friends).
//
// Ordering: routines waiting for the next frame, a time or an operation resume
// in the routine phase (after Update), invokes first; end-of-frame routines
// after LateUpdate; fixed-step routines after each fixed step. A routine that
// waits for another resumes inside the step in which that one ends.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;

struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::string name;  // set when started by method name
    YieldInstruction::Kind waitKind = YieldInstruction::Kind::NextFrame;
    double due = 0.0;
    AsyncOperationPtr operation;
    std::vector<std::shared_ptr<RoutineState>> waiters;
    int yieldFrame = 0;
    bool finished = false;
    bool stepping = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step now; an empty handle when the body is empty.
    Coroutine Start(Behaviour& owner, Routine body, std::string name);
    void Stop(const Coroutine& routine);
    void StopByName(Behaviour& owner, std::string_view name);
    // Ends every routine of the owner; none of them resumes on another's end.
    void StopAll(Behaviour& owner);
    // Marks the owner's routines as ending without ending them yet, so that
    // StopAll over several owners (a destroyed or deactivated subtree) resumes
    // none of their routines, whichever owner goes first.
    void MarkStopping(Behaviour& owner);

    // rate <= 0: once.
    void Invoke(Behaviour& owner, std::string name, double delay, double rate);
    void CancelInvoke(Behaviour& owner, std::string_view name);            // empty name: all of the owner's
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;  // empty name: any

    // Frame phases (called by the player loop).
    void ResumeFrame();
    void ResumeFixedStep();
    void ResumeEndOfFrame();
    // Ends everything (scene teardown).
    void Clear();

private:
    struct InvokeEntry {
        Behaviour* owner;
        Ref<Behaviour> ownerRef;  // to name the owner in error reports after it is gone
        std::string name;
        double due;
        double rate;
        bool cancelled;
    };

    void Step(const std::shared_ptr<RoutineState>& state);
    void Wait(const std::shared_ptr<RoutineState>& state, const YieldInstruction& what);
    void Finish(const std::shared_ptr<RoutineState>& state);
    void RequestStop(const std::shared_ptr<RoutineState>& state);
    void StopTree(const std::shared_ptr<RoutineState>& state);
    void RunInvokes();
    void CompactInvokes();
    // Resumes the ready routines of `list`; those still waiting stay in it.
    template <class Ready>
    void Drain(std::vector<std::shared_ptr<RoutineState>>& list, Ready ready);

    std::vector<std::shared_ptr<RoutineState>> frameWaiters_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> fixedStep_;
    std::vector<std::shared_ptr<RoutineState>> scratch_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    bool runningInvokes_ = false;
    bool invokesCancelled_ = false;
};

}  // namespace engine
