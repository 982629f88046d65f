#pragma once
// A component with an enabled flag, the lifecycle callbacks, routines and
// delayed invokes. Subclasses override the callbacks they need; the scene and
// the player loop call them:
//   Awake        once, when the object is first active in the hierarchy
//                (inside AddComponent when it already is);
//   OnEnable     each time it becomes active and enabled (right after Awake);
//   Start        once, at the start of the first frame in which it is active
//                and enabled, before its first FixedUpdate/Update;
//   FixedUpdate  each fixed step; Update and LateUpdate each frame;
//   OnDisable    when it stops being active and enabled (also before destroy);
//   OnDestroy    when it is destroyed, if it ever woke;
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit broadcasts.
// An exception escaping a callback is logged with the class and callback name
// and ends only that callback.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

struct RoutineState;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled and its object active in the hierarchy (and awake).
    bool isActiveAndEnabled() const { return enabledState_; }

    // Routines. The first step runs inside the call. Starting on an object that
    // is not active in the hierarchy is reported and gives an empty handle.
    // Disabling the behaviour leaves its routines running; deactivating its
    // object or destroying it stops them.
    Coroutine StartCoroutine(Routine routine);
    // Starts the routine method registered under that name (RegisterRoutine);
    // StopCoroutine(name) stops the routines started this way.
    Coroutine StartCoroutine(std::string_view methodName);
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();

    // Calls the method `methodName` (see CallMethod) after `delay` seconds of
    // game time; the repeating form then every `repeatRate` seconds. Invokes go
    // on while the behaviour is disabled or inactive and end when it is
    // destroyed or cancelled.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Methods callable by name (Invoke). The defaults use the methods
    // registered with RegisterMethod; a scripted behaviour overrides them.
    virtual bool HasMethod(std::string_view methodName) const;
    virtual void CallMethod(std::string_view methodName);

protected:
    Behaviour() = default;

    void RegisterMethod(std::string methodName, std::function<void()> method);
    void RegisterRoutine(std::string methodName, std::function<Routine()> routine);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class RoutineScheduler;
    Coroutine StartRoutine(Routine routine, const std::string& name);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
    std::vector<std::pair<std::string, std::function<Routine()>>> routineMethods_;
    std::size_t loopIndex_ = 0;  // place in the scene's behaviour list
    bool enabled_ = true;
    bool awake_ = false;
    bool enabledState_ = false;  // OnEnable called without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
