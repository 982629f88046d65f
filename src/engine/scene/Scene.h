#pragma once
// The scene: owns every game object and its components, keeps the behaviours in
// a stable order (the order they were added) for the frame callbacks, the
// pending Starts, the deferred destroys and the routine scheduler.
//
// One scene is active at a time: constructing one makes it the active scene
// (GameObject::Create and Find use it) and destroying it restores the previous
// one, after destroying its objects (OnDisable, OnDestroy). The player and the
// tests' stepped player each own one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The active scene, or null when there is none.
    static Scene* Active();
    // Whether `obj`, or an object above it, goes at the end of this frame (a destroy without a
    // delay, or one whose delay has run out).
    bool IsDestroyPending(const Object* obj) const;

    GameObject* CreateGameObject(std::string name);
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }
    std::size_t objectCount() const { return objects_.size(); }
    // See GameObject::Find.
    GameObject* Find(std::string_view nameOrPath) const;
    RoutineScheduler& routines() { return routines_; }

    // Frame steps, called by the player loop in its phase order. Each callback
    // runs inside its own error guard; behaviours added during a step get their
    // first call in the next one (a Start added during the Start step still
    // runs in it).
    void RunPendingStarts();
    void CallFixedUpdate();
    void CallUpdate();
    void CallLateUpdate();
    // Destroys what Object::Destroy queued (whose delay has run out).
    void FlushDestroys();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    // Destroys every object now (with OnDisable and OnDestroy) and ends all
    // routines and invokes.
    void DestroyAll();

private:
    friend class Object;
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    void QueueDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void MarkPersistent(Object* obj);
    void ComponentAttached(Component* component);
    void ActivationChanged(GameObject* go, bool active);
    void EnabledChanged(Behaviour* behaviour);

    void Wake(Behaviour* b);
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    void DestroyTarget(Object* obj);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Unregister(Component* c);
    void RemoveObject(GameObject* go);
    void CompactBehaviours();
    void CallAll(void (Behaviour::*callback)(), const char* name);
    template <class F>
    void ForEachBehaviour(F&& visit);
    template <class F>
    static void Guarded(Behaviour* b, const char* callback, F&& call);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Behaviour*> behaviours_;  // null where one was destroyed, until compacted
    bool behaviourHoles_ = false;
    int walking_ = 0;  // behaviour walks in progress; the list is not compacted under them
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<PendingDestroy> destroyQueue_;
    // Immediate destroys asked for by OnDisable/OnDestroy while another destroy
    // runs; they follow as soon as it is complete.
    std::vector<Ref<Object>> nestedDestroys_;
    int destroyDepth_ = 0;
    RoutineScheduler routines_;
    Scene* previous_ = nullptr;
};

}  // namespace engine
