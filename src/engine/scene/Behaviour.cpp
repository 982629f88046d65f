/*
 * Passes a behaviour's routine and invoke calls on to the scheduler of its object's scene, after
 * the checks that need the behaviour itself. Both StartCoroutine forms meet in StartRoutine and
 * Invoke goes through InvokeRepeating, so each check and its error report stand in one place.
 * Without a game object there is no scheduler to reach: starting a routine is reported, while the
 * other scheduler calls do nothing or answer false. Methods and routine makers sit in two separate
 * name tables, so a name registered in one is not found through the other.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Named entries (methods, routine makers): replace the entry of that name or add one.
template <class Fn>
void Upsert(std::vector<std::pair<std::string, Fn>>& list, std::string name, Fn fn) {
    // Replacing in place keeps one entry per name, so the lookups below can stop at their first
    // match.
    for (auto& entry : list)
        if (entry.first == name) {
            entry.second = std::move(fn);
            return;
        }
    list.emplace_back(std::move(name), std::move(fn));
}

}  // namespace

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The scene gets only the behaviour, so the flag must hold its new value before this call.
    if (GameObject* go = gameObject()) go->scene()->EnabledChanged(this);
}

Coroutine Behaviour::StartRoutine(Routine routine, const std::string& name) {
    GameObject* go = gameObject();
    // The null test comes first because the last test dereferences go. Testing destroying()
    // refuses routines started from OnDisable or OnDestroy during destruction.
    if (go == nullptr || destroying() || !go->activeInHierarchy()) {
        Debug::LogError("Coroutine " + (name.empty() ? std::string() : "'" + name + "' ") +
                        "couldn't be started because the game object '" + (go ? go->name() : std::string()) +
                        "' is inactive!");
        return Coroutine();
    }
    return go->scene()->routines().Start(*this, std::move(routine), name);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return StartRoutine(std::move(routine), std::string());
}

Coroutine Behaviour::StartCoroutine(std::string_view methodName) {
    // The maker builds a new routine for each start. It runs before StartRoutine checks the
    // object, so also when the start is then refused.
    for (const auto& [name, make] : routineMethods_)
        if (name == methodName) return StartRoutine(make(), name);
    Debug::LogError("Coroutine '" + std::string(methodName) + "' couldn't be started: " + TypeName() +
                    " has no routine of that name.");
    return Coroutine();
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    if (GameObject* go = gameObject()) go->scene()->routines().Stop(routine);
}

void Behaviour::StopCoroutine(std::string_view methodName) {
    if (GameObject* go = gameObject()) go->scene()->routines().StopByName(*this, methodName);
}

void Behaviour::StopAllCoroutines() {
    if (GameObject* go = gameObject()) go->scene()->routines().StopAll(*this);
}

void Behaviour::Invoke(std::string_view methodName, float delay) {
    // A rate of 0 is the scheduler's mark for a single call.
    InvokeRepeating(methodName, delay, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float repeatRate) {
    GameObject* go = gameObject();
    // Unlike StartRoutine, this does not ask whether the object is active: an inactive one may
    // still queue invokes.
    if (go == nullptr || destroying()) return;
    if (!HasMethod(methodName)) {
        Debug::LogError("Trying to Invoke method: " + TypeName() + "." + std::string(methodName) +
                        " couldn't be called.");
        return;
    }
    // Zero passes because Invoke relies on it. A rate of 0.000005 or -1 is reported and nothing is
    // queued.
    if (repeatRate < 0.0f || (repeatRate > 0.0f && repeatRate < 0.00001f)) {
        Debug::LogError("InvokeRepeating " + TypeName() + "." + std::string(methodName) +
                        ": the repeat rate must be larger than 0.00001.");
        return;
    }
    go->scene()->routines().Invoke(*this, std::string(methodName), delay, repeatRate);
}

void Behaviour::CancelInvoke() {
    // The empty name makes the scheduler drop all invokes of this behaviour.
    if (GameObject* go = gameObject()) go->scene()->routines().CancelInvoke(*this, {});
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    if (methodName.empty()) return;  // an empty name names no method (use CancelInvoke())
    if (GameObject* go = gameObject()) go->scene()->routines().CancelInvoke(*this, methodName);
}

bool Behaviour::IsInvoking() const {
    GameObject* go = gameObject();
    return go != nullptr && go->scene()->routines().IsInvoking(*this, {});
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    GameObject* go = gameObject();
    // The scheduler reads an empty name as "any invoke", so it is answered with false here instead
    // of being passed on.
    return go != nullptr && !methodName.empty() && go->scene()->routines().IsInvoking(*this, methodName);
}

bool Behaviour::HasMethod(std::string_view methodName) const {
    for (const auto& entry : methods_)
        if (entry.first == methodName) return true;
    return false;
}

// An unknown name is ignored without a report, as InvokeRepeating has already asked HasMethod. An
// override of one must therefore agree with the other.
void Behaviour::CallMethod(std::string_view methodName) {
    for (const auto& entry : methods_)
        if (entry.first == methodName) {
            entry.second();
            return;
        }
}

void Behaviour::RegisterMethod(std::string methodName, std::function<void()> method) {
    Upsert(methods_, std::move(methodName), std::move(method));
}

void Behaviour::RegisterRoutine(std::string methodName, std::function<Routine()> routine) {
    Upsert(routineMethods_, std::move(methodName), std::move(routine));
}

}  // namespace engine
