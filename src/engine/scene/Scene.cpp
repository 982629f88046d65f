#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

Scene* g_active = nullptr;

// Behaviours of `go` and of its descendants that are active themselves,
// pre-order: the objects whose activity follows `go`.
void CollectFollowing(GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (std::size_t i = 0; i < go->componentCount(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->componentAt(i))) out.emplace_back(b);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeSelf()) CollectFollowing(child, out);
    }
}

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}

}  // namespace

Scene::Scene() : previous_(g_active) {
    g_active = this;
}

Scene::~Scene() {
    DestroyAll();
    if (g_active == this) g_active = previous_;
}

Scene* Scene::Active() {
    return g_active;
}

template <class F>
void Scene::Guarded(Behaviour* b, const char* callback, F&& call) {
    const Behaviour& self = *b;
    const std::type_info& type = typeid(self);  // still known if the callback destroys b
    RunGuarded(std::forward<F>(call), [&type, callback] { return ShortTypeName(type) + "." + callback; });
}

GameObject* Scene::CreateGameObject(std::string name) {
    std::unique_ptr<GameObject> owned(new GameObject(this, std::move(name)));
    GameObject* go = owned.get();
    go->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = go;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    roots_.push_back(go->transform_);
    return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->gameObject());
    return out;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (Transform* root : roots_) {
            if (root->name() != rootName) continue;
            Transform* t = rest.empty() ? root : root->Find(rest);
            if (t != nullptr && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    // Depth first over active objects only.
    std::vector<Transform*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (!t->gameObject()->activeSelf()) continue;
        if (t->name() == nameOrPath) return t->gameObject();
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
    }
    return nullptr;
}

// ---- lifecycle ----

void Scene::ComponentAttached(Component* component) {
    auto* b = dynamic_cast<Behaviour*>(component);
    if (b == nullptr) return;
    b->loopIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    if (b->gameObject()->activeInHierarchy()) Wake(b);
}

void Scene::Wake(Behaviour* b) {
    Ref<Behaviour> ref(b);
    b->awake_ = true;
    Guarded(b, "Awake", [b] { b->Awake(); });
    b = ref.Get();
    if (b != nullptr && b->enabled_ && !b->enabledState_ && !b->destroying_ &&
        b->gameObject()->activeInHierarchy())
        Enable(b);
}

void Scene::Enable(Behaviour* b) {
    Ref<Behaviour> ref(b);
    b->enabledState_ = true;
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStarts_.push_back(ref);
    }
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void Scene::Disable(Behaviour* b) {
    b->enabledState_ = false;
    Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Scene::EnabledChanged(Behaviour* b) {
    if (!b->awake_ || b->destroying_) return;  // wakes (and enables) when its object activates
    if (b->enabled_ && !b->enabledState_ && b->gameObject()->activeInHierarchy()) {
        Enable(b);
    } else if (!b->enabled_ && b->enabledState_) {
        Disable(b);
    }
}

void Scene::ActivationChanged(GameObject* go, bool active) {
    std::vector<Ref<Behaviour>> list;
    CollectFollowing(go, list);
    if (active) {
        for (const auto& ref : list) {
            Behaviour* b = ref.Get();
            if (b == nullptr || b->destroying_ || !b->gameObject()->activeInHierarchy()) continue;
            if (!b->awake_) {
                Wake(b);
            } else if (b->enabled_ && !b->enabledState_) {
                Enable(b);
            }
        }
        return;
    }
    for (const auto& ref : list) {
        Behaviour* b = ref.Get();
        if (b != nullptr && b->enabledState_ && !b->gameObject()->activeInHierarchy()) Disable(b);
    }
    // Marked first, so that no routine of the subtree resumes because another ended.
    for (const auto& ref : list) {
        Behaviour* b = ref.Get();
        if (b != nullptr && !b->gameObject()->activeInHierarchy()) routines_.MarkStopping(*b);
    }
    for (const auto& ref : list) {
        Behaviour* b = ref.Get();
        if (b != nullptr && !b->gameObject()->activeInHierarchy()) routines_.StopAll(*b);
    }
}

void Scene::RunPendingStarts() {
    // Grows while it runs: a Start that adds behaviours to an active object
    // gets theirs started in this same step.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i].Get();
        if (b == nullptr) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->enabledState_) continue;  // queued again when enabled again
        b->started_ = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
    pendingStarts_.clear();
}

template <class F>
void Scene::ForEachBehaviour(F&& visit) {
    // Behaviours added during the walk wait for the next one; destroyed ones
    // leave holes that stay until no walk is running.
    ++walking_;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]) visit(b);
    --walking_;
}

void Scene::CallAll(void (Behaviour::*callback)(), const char* name) {
    ForEachBehaviour([callback, name](Behaviour* b) {
        if (b->started_ && b->enabledState_) Guarded(b, name, [b, callback] { (b->*callback)(); });
    });
}

void Scene::CallFixedUpdate() {
    CallAll(&Behaviour::FixedUpdate, "FixedUpdate");
}
void Scene::CallUpdate() {
    CallAll(&Behaviour::Update, "Update");
}
void Scene::CallLateUpdate() {
    CallAll(&Behaviour::LateUpdate, "LateUpdate");
}

// The broadcasts walk like the frame callbacks, so a handler that destroys
// objects (or empties the scene) leaves holes, not a shortened list under the walk.
void Scene::BroadcastApplicationPause(bool paused) {
    ForEachBehaviour([paused](Behaviour* b) {
        if (b->enabledState_)
            Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Scene::BroadcastApplicationFocus(bool focused) {
    ForEachBehaviour([focused](Behaviour* b) {
        if (b->enabledState_)
            Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void Scene::BroadcastApplicationQuit() {
    ForEachBehaviour([](Behaviour* b) {
        if (b->enabledState_) Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
}

// ---- destroy ----

void Scene::QueueDestroy(Object* obj, float delay) {
    double due = Time::timeAsDouble() + (delay > 0.0f ? delay : 0.0f);
    destroyQueue_.push_back({Ref<Object>(obj), due});
}

bool Scene::IsDestroyPending(const Object* obj) const {
    if (obj == nullptr || destroyQueue_.empty()) return false;
    const double now = Time::timeAsDouble();
    // The object itself, or the game object of a component, or any parent of that object.
    const GameObject* go = dynamic_cast<const GameObject*>(obj);
    if (go == nullptr)
        if (const auto* c = dynamic_cast<const Component*>(obj)) go = c->gameObject();
    for (const PendingDestroy& entry : destroyQueue_) {
        const Object* target = entry.target.Get();
        if (target == nullptr || !Time::Reached(now, entry.due)) continue;
        if (target == obj) return true;
        for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent())
            if (target == t->gameObject()) return true;
    }
    return false;
}

void Scene::FlushDestroys() {
    const double now = Time::timeAsDouble();
    std::size_t keep = 0;
    // Destroys queued by OnDestroy callbacks run in this same step.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        PendingDestroy entry = destroyQueue_[i];
        if (!Time::Reached(now, entry.due)) {
            destroyQueue_[keep++] = entry;
            continue;
        }
        if (Object* obj = entry.target.Get()) DestroyNow(obj);
    }
    destroyQueue_.resize(keep);
    CompactBehaviours();
}

void Scene::DestroyNow(Object* obj) {
    if (destroyDepth_ > 0) {
        // Tearing down part of the hierarchy from inside another teardown would
        // pull objects away under it: run it right after the current one.
        nestedDestroys_.emplace_back(obj);
        return;
    }
    ++destroyDepth_;
    DestroyTarget(obj);
    for (std::size_t i = 0; i < nestedDestroys_.size(); ++i)
        if (Object* next = nestedDestroys_[i].Get()) DestroyTarget(next);
    nestedDestroys_.clear();
    --destroyDepth_;
}

void Scene::DestroyTarget(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    }
}

void Scene::DestroyObjectNow(GameObject* go) {
    if (go->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        }
    }
    for (const auto& ref : behaviours)
        if (Behaviour* b = ref.Get(); b != nullptr && b->enabledState_) Disable(b);
    for (const auto& ref : behaviours)
        if (Behaviour* b = ref.Get()) routines_.MarkStopping(*b);
    for (const auto& ref : behaviours)
        if (Behaviour* b = ref.Get()) {
            routines_.StopAll(*b);
            routines_.CancelInvoke(*b, {});
        }
    for (const auto& ref : behaviours)
        if (Behaviour* b = ref.Get(); b != nullptr && b->awake_)
            Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });

    Transform* t = go->transform_;
    auto& siblings = t->Siblings();
    siblings.erase(std::find(siblings.begin(), siblings.end(), t));
    t->parent_ = nullptr;
    // Children first, so no object outlives its parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) RemoveObject(*it);
}

void Scene::RemoveObject(GameObject* go) {
    for (auto& c : go->components_) Unregister(c.get());
    // Off its parent's child list before it goes, so the parent (still alive
    // while its children are removed) never lists a deleted child.
    Transform* t = go->transform_;
    if (Transform* parent = t->parent_) {
        auto& siblings = parent->children_;
        // Children go last first, so it is found (and erased) at the back.
        auto it = std::find(siblings.rbegin(), siblings.rend(), t);
        siblings.erase(std::next(it).base());
        t->parent_ = nullptr;
    }
    std::size_t index = go->sceneIndex_;
    if (index != objects_.size() - 1) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();  // deletes the object and its components
}

void Scene::Unregister(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        behaviours_[b->loopIndex_] = nullptr;
        behaviourHoles_ = true;
    }
}

void Scene::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->destroying_ || go->destroying_) return;
    if (c == go->transform_) {
        Debug::LogError("Can't destroy the Transform of '" + go->name() +
                        "'; destroy the game object instead.");
        return;
    }
    c->destroying_ = true;
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabledState_) Disable(b);
        routines_.StopAll(*b);
        routines_.CancelInvoke(*b, {});
        if (b->awake_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    if (ref.Get() == nullptr) return;
    Unregister(c);
    auto& list = go->components_;
    list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
}

void Scene::CompactBehaviours() {
    if (!behaviourHoles_ || walking_ > 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b == nullptr) continue;
        b->loopIndex_ = out;
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    behaviourHoles_ = false;
}

void Scene::MarkPersistent(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (go == nullptr) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (go == nullptr) return;
    if (go->transform_->parent_ != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root game objects or components on them ('" +
                          go->name() + "').");
        return;
    }
    go->persistent_ = true;
}

void Scene::DestroyAll() {
    if (destroyDepth_ > 0) {
        // Asked from a teardown callback: every root follows the running teardown.
        for (Transform* root : roots_) nestedDestroys_.emplace_back(root->gameObject());
        return;
    }
    // Callbacks may create objects while the scene empties; give up after a
    // generous number of rounds rather than loop for ever.
    for (int round = 0; round < 10000 && !roots_.empty(); ++round) DestroyNow(roots_.front()->gameObject());
    if (!roots_.empty()) Debug::LogError("Scene teardown: objects kept being created while destroying.");
    // The pending Starts are left alone: their handles are stale now, and a
    // Start step that is emptying the scene still walks the list (and must
    // start what its callbacks create next).
    destroyQueue_.clear();
    routines_.Clear();
    CompactBehaviours();
}

}  // namespace engine
