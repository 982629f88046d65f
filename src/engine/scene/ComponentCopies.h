#pragma once
// The one table of component copies: for each component class, how a live
// component is copied onto a new object (Object::Instantiate). A copy sets the
// same fields a template may set, read from the original; a field that holds
// another scene object goes through CopyContext::Map, so a reference inside the
// copied tree points at the copy and one outside it is kept. Runtime listeners
// (a button's click list, ...) are not copied, as they belong to whoever added
// them.
//
// Each area registers its copies next to its serialised fields (the engine in
// the table's constructor and RegisterUiFields' neighbour RegisterUiCopies, the
// others beside their ComponentRegistry line). A class is found by its exact
// type: a subclass without its own entry has no copy, and Instantiate reports
// it instead of copying half of it.

#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class CopyContext {
public:
    virtual ~CopyContext() = default;
    // The copy of an object (game object or component) of the copied tree; any
    // other object, and null, as it is.
    virtual Object* MapObject(Object* original) const = 0;

    template <class T>
    T* Map(T* original) const {
        if (original == nullptr) return nullptr;
        return dynamic_cast<T*>(MapObject(const_cast<std::remove_const_t<T>*>(original)));
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.Get()));
    }
};

class ComponentCopies {
public:
    // Adds the new component to the copy's object (null when it could not be
    // added); for a Transform it is the object's own transform.
    using Add = std::function<Component*(GameObject&)>;
    using Copy = std::function<void(const Component& from, Component& to, const CopyContext&)>;
    struct Entry {
        Add add;
        Copy copy;
    };

    static ComponentCopies& Instance();

    // copy(const T& from, T& to, const CopyContext&). Registering a class again
    // replaces its entry.
    template <class T, class F>
    void Register(F copy) {
        static_assert(std::is_base_of_v<Component, T>, "only component types have copies");
        Entry entry;
        if constexpr (std::is_same_v<T, Transform>) {
            entry.add = [](GameObject& go) -> Component* { return go.transform(); };
        } else {
            entry.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        }
        entry.copy = [copy](const Component& from, Component& to, const CopyContext& ctx) {
            copy(static_cast<const T&>(from), static_cast<T&>(to), ctx);
        };
        entries_[std::type_index(typeid(T))] = std::move(entry);
    }

    // The entry of the component's exact class, or null.
    const Entry* Find(const Component& component) const;

private:
    ComponentCopies();
    std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace engine
