#pragma once
// The per-frame beat component: put on an object and given the state, it
// raises the base library's beat each frame (frame hook with the frame time and
// the unscaled frame time), each late frame (late hook, then one release step of
// dropped references) and each fixed step (physics hook with the fixed step).
// On start it looks up the event tables "UpdateBeat", "LateUpdateBeat" and
// "FixedUpdateBeat"; when one is missing it reports "Lua table {0} not exists"
// and removes itself, so that no beat fires. A Lua error in a hook is logged as
// an error of that tick (with its traceback); the next tick runs as usual.

#include "brevin/core/state/State.h"
#include "engine/scene/Behaviour.h"

namespace brevin {

class LuaBeat : public engine::Behaviour {
public:
    LuaBeat() = default;
    void SetState(State* state) {
        state_ = state;
        core_ = state != nullptr ? state->core() : nullptr;
    }
    State* state() const { return state_; }
    // False once it removed itself, before it has a state, and once the state closed.
    bool beating() const {
        auto core = core_.lock();
        return state_ != nullptr && !removed_ && core && core->IsOpen();
    }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    template <class F>
    void Tick(F&& hook);

    State* state_ = nullptr;
    std::weak_ptr<StateCore> core_;
    bool removed_ = false;
};

}  // namespace brevin
