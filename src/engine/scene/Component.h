#pragma once
// Base of everything attached to a game object. A component lives as long as
// its object (or until destroyed itself); it is created through
// GameObject::AddComponent, never directly by callers.

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // A component's name is its object's name.
    const std::string& name() const override;
    void set_name(std::string name) override;

    // Lookups on the component's object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;
    Scene* OwnerScene() const override;
    // True from the moment its destruction begins (OnDisable/OnDestroy running).
    bool destroying() const { return destroying_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"  // the template bodies need the complete object type
