#pragma once
// A component base that hands its lifecycle to overridable hooks: wake, start,
// enable, disable, destroy, quit and pause changes (with the pause flag). The
// hooks do nothing by default.

#include "engine/scene/Behaviour.h"

namespace Ostrel::Framework {

class BaseBrusk : public engine::Behaviour {
public:
    virtual void M_onAwake() {}
    virtual void M_onStart() {}
    virtual void M_onEnable() {}
    virtual void M_onDisable() {}
    virtual void M_onDestroy() {}
    virtual void M_onApplicationQuit() {}
    virtual void M_onApplicationPause(bool /*_pause*/) {}

protected:
    void Awake() final;
    void Start() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void OnApplicationQuit() final;
    void OnApplicationPause(bool paused) final;
};

}  // namespace Ostrel::Framework
