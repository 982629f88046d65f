/*
 * Manages a game object's components and its active state. The object owns its components, with
 * the transform kept at the front of the list and also reachable through transform_. A component
 * added by name is created by the registry and goes through Attach, which stores it and tells the
 * scene, swaps the transform, or refuses. Parent and child links live in the transforms, so the
 * activity test walks up them and the child search walks down.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : name_(std::move(name)), scene_(scene) {}

// Emptying the list by hand fixes the order, which the standard leaves open for a vector's own
// destructor.
GameObject::~GameObject() {
    // Components go in reverse order, the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    Scene* scene = Scene::Active();
    // A missing scene is an error here, whereas Find treats it as nothing found.
    if (scene == nullptr) throw std::logic_error("GameObject::Create: there is no active scene");
    return scene->CreateGameObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Scene* scene = Scene::Active();
    return scene != nullptr ? scene->Find(nameOrPath) : nullptr;
}

// One inactive object on the way up to the root is enough to make the answer false.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // During destruction the flag is still stored, but the scene is not told.
    if (destroying_) {
        activeSelf_ = value;
        return;
    }
    // The scene hears only of a change in the effective state. Under an inactive parent, switching
    // this object on gives false before and after, so just the flag changes.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    if (was != now) scene_->ActivationChanged(this, now);
}

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object's layer must be in the range 0..31 (got " + std::to_string(layer) +
                        " for '" + name_ + "').");
        return;
    }
    layer_ = layer;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (destroying_) {
        Debug::LogError("Cannot add a " + component->TypeName() + " to '" + name_ +
                        "': it is being destroyed.");
        return nullptr;
    }
    // An object has exactly one transform, so this path never appends. Asking for a plain
    // Transform on an object with a RectTransform returns that RectTransform, and the unused
    // component is deleted on return.
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        bool wantsRect = dynamic_cast<RectTransform*>(component.get()) != nullptr;
        bool hasRect = dynamic_cast<RectTransform*>(transform_) != nullptr;
        if (wantsRect && !hasRect) return ConvertToRectTransform(std::move(component));
        return transform_;  // it has that transform kind already
    }
    Component* c = component.get();
    // The back pointer and the ownership must be in place before the scene is told, since Awake
    // and OnEnable may run inside that call and use them.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Ref<Component> ref(c);
    scene_->ComponentAttached(c);
    return ref.Get();  // null when its Awake or OnEnable destroyed it (or its object) at once
}

// Puts the new transform in the old one's place in the hierarchy. Everything needed from the old
// one must be read before components_.front() is assigned.
Transform* GameObject::ConvertToRectTransform(std::unique_ptr<Component> owned) {
    auto* rect = static_cast<RectTransform*>(owned.get());
    Transform* old = transform_;
    rect->gameObject_ = this;
    rect->parent_ = old->parent_;
    rect->children_ = std::move(old->children_);
    for (Transform* child : rect->children_) child->parent_ = rect;
    // The slot is overwritten in place to keep the sibling order: A, old, B becomes A, rect, B.
    // The old transform must be in this list, as the result of the search is used directly.
    auto& siblings = old->Siblings();
    *std::find(siblings.begin(), siblings.end(), old) = rect;
    rect->set_localRotation(old->localRotation());
    rect->set_localScale(old->localScale());
    rect->set_localPosition(old->localPosition());
    transform_ = rect;
    components_.front() = std::move(owned);  // deletes the old transform; its handles go stale
    return rect;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> c = ComponentRegistry::Instance().Create(typeName);
    if (c == nullptr) {
        Debug::LogError("AddComponent: no component type is registered as '" + std::string(typeName) + "'.");
        return nullptr;
    }
    return Attach(std::move(c));
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // The first match in list order wins and subclasses count, so "Transform" also finds a
    // RectTransform. An unknown name matches nothing.
    for (const auto& c : components_)
        if (registry.IsInstance(typeName, *c)) return c.get();
    return nullptr;
}

void GameObject::VisitInChildrenImpl(bool includeInactive, bool (*fn)(Component*, void*), void* ctx) const {
    // Pre-order, self first; an inactive object hides its whole subtree unless included.
    struct Walker {
        bool includeInactive;
        bool (*fn)(Component*, void*);
        void* ctx;
        bool Visit(const GameObject* go) const {
            // Returning true skips only this subtree and lets the walk go on; false, which comes
            // from fn, ends the whole walk. Inactive ancestors count too, so starting below one
            // visits nothing unless inactive objects are included.
            if (!includeInactive && !go->activeInHierarchy()) return true;
            for (const auto& c : go->components_)
                if (!fn(c.get(), ctx)) return false;
            for (Transform* child : go->transform_->children_)
                if (!Visit(child->gameObject())) return false;
            return true;
        }
    };
    Walker{includeInactive, fn, ctx}.Visit(this);
}

}  // namespace engine
