#pragma once
// Copying a live object: Instantiate(original, parent, worldPositionStays)
// deep-copies an object tree with every component, like instantiating a
// template but from objects as they are now.
//
// - The copy's root is named after the original with "(Clone)"; its children
//   keep their names, layers, active flags and sibling order.
// - Each component is copied by its entry in ComponentCopies; a reference to an
//   object or component inside the copied tree points at its copy, one outside
//   it is kept. A component whose class has no copy is left out with an error
//   line naming the class and the object, so a gap is never silent.
// - The whole tree is built inactive and every field is copied before the copy
//   is activated (as the original was), so Awake and OnEnable see the fields.
// - Placement: under `parent` (null: a scene root) the root keeps its local
//   placement, or with worldPositionStays its world position, rotation and
//   scale. Without a parent the copy takes the original's world placement.
// - A component original copies its whole object and gives the copy's
//   component at the same place.
// Null in, null out; null also when the copy's own Awake destroyed it.

#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Transform;

class ObjectCopier {
public:
    static GameObject* Copy(const GameObject* original, Transform* parent, bool worldPositionStays);
    // The copy's component standing where `original` stands on its object.
    static Component* CopyComponent(const Component* original, Transform* parent, bool worldPositionStays);
};

inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return ObjectCopier::Copy(original, parent, worldPositionStays);
}

template <class T>
requires(std::is_base_of_v<Component, T>) T* Instantiate(const T* original, Transform* parent = nullptr,
                                                         bool worldPositionStays = false) {
    return dynamic_cast<T*>(ObjectCopier::CopyComponent(original, parent, worldPositionStays));
}

}  // namespace engine
