#pragma once
// Component classes by name, for adding and finding components by class name
// (templates, Lua). Filled explicitly at start-up by whoever defines the classes
// (the engine registers its own in the constructor); registering a name again
// replaces the entry.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only component types can be registered");
        Entry entry;
        entry.create = [] { return std::unique_ptr<Component>(new T()); };
        entry.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        entries_[std::move(name)] = std::move(entry);
    }

    bool Contains(std::string_view name) const;
    // A new, unattached component of that class; null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // Whether `c` is of that class (or a subclass); false for an unknown name.
    bool IsInstance(std::string_view name, const Component& c) const;

private:
    ComponentRegistry();
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        std::function<bool(const Component&)> isInstance;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
