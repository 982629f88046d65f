#pragma once
// A scene object: a name, an active flag, a layer and an ordered list of
// components, the first of which is always its Transform (or RectTransform).
// Created with GameObject::Create in the active scene, which owns it; destroyed
// with Object::Destroy / DestroyImmediate.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Transform;

class GameObject final : public Object {
public:
    // A new active root object with a Transform, in the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // The first active object with that name, searching the scene's roots in
    // order, each depth first. A name with "/" is a path from a root object
    // ("root/Canvas/Layer2"; a leading "/" is allowed). None when not found.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void set_name(std::string name) override { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    // Activating wakes the components that have not woken yet (Awake, then
    // OnEnable); deactivating calls OnDisable and stops their routines.
    void SetActive(bool value);

    int layer() const { return layer_; }
    // 0..31; other values are reported and ignored.
    void set_layer(int layer);
    bool dontDestroyOnLoad() const { return persistent_; }

    // Adds a new component. On an object that is active in the hierarchy its
    // Awake and OnEnable run before this returns. Adding a RectTransform turns
    // the object's Transform into one (placement, parent and children kept);
    // adding a transform kind it already has returns the existing one. Null
    // when the object is being destroyed, or when the new component's Awake or
    // OnEnable destroyed it (or its object) at once.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    // Adds a component by the class name registered in ComponentRegistry.
    // An unknown name is reported and gives null.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // By registered class name (the class or a subclass); null when none.
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object and its descendants, pre-order (self first, children in
    // order); inactive objects only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitInChildren(includeInactive, [&found](Component* c) {
            if (T* t = dynamic_cast<T*>(c)) found = t;
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitInChildren(includeInactive, [&out](Component* c) {
            if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
            return true;
        });
        return out;
    }

    std::size_t componentCount() const { return components_.size(); }
    Component* componentAt(std::size_t index) const { return components_.at(index).get(); }

protected:
    Scene* OwnerScene() const override { return scene_; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene* scene, std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    Transform* ConvertToRectTransform(std::unique_ptr<Component> rect);
    // Calls visit(component) over the subtree in pre-order until it returns false.
    template <class F>
    void VisitInChildren(bool includeInactive, F&& visit) const {
        VisitInChildrenImpl(
            includeInactive, [](Component* c, void* ctx) { return (*static_cast<F*>(ctx))(c); }, &visit);
    }
    void VisitInChildrenImpl(bool includeInactive, bool (*fn)(Component*, void*), void* ctx) const;

    std::string name_;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t sceneIndex_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
