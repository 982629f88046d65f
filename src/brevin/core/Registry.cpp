/*
 * Keeps the records of bound classes and functions, finds classes by full name or C++ type, and
 * constructs instances by name. The lookup maps hold plain pointers into records that the registry
 * owns, so callers must not delete what they get.
 */
#include "brevin/core/Registry.h"

#include "brevin/core/LuaError.h"

namespace brevin {

const ClassMeta* Registry::Find(std::string_view fullName) const {
    auto it = byName_.find(fullName);
    return it == byName_.end() ? nullptr : it->second;
}

const ClassMeta* Registry::FindByType(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ClassMeta*> Registry::Classes() const {
    std::vector<const ClassMeta*> out;
    out.reserve(classes_.size());
    for (const auto& c : classes_) out.push_back(c.get());
    return out;
}

Value Registry::CreateInstance(std::string_view fullName, const std::vector<Value>& args) const {
    const ClassMeta* meta = Find(fullName);
    if (meta == nullptr) throw LuaError("no bound class " + std::string(fullName));
    lua_rawgeti(L_, LUA_REGISTRYINDEX, meta->classRef);
    lua_getfield(L_, -1, "New");
    if (lua_isnil(L_, -1) && meta->nonPublicCtor != nullptr) {
        // Not reachable from scripts: only through here.
        lua_pop(L_, 1);
        // Takes the place of the popped nil, so both paths leave two values for the pop below.
        detail::PushFunction(L_, static_cast<detail::Function*>(meta->nonPublicCtor));
    }
    LuaFunction ctor = LuaFunction::FromStack(L_, -1);
    lua_pop(L_, 2);
    if (!ctor.IsValid()) throw LuaError("class " + meta->fullName + " has no constructor");
    auto results = ctor.Invoke(args);
    // Only the first result is kept; a constructor that returns nothing gives a default Value.
    return results.empty() ? Value() : results.front();
}

// A class without a type is found by name only. Adding a name again redirects the lookup, while
// Classes() still lists both records.
ClassMeta* Registry::Add(std::unique_ptr<ClassMeta> meta) {
    ClassMeta* m = meta.get();
    classes_.push_back(std::move(meta));
    if (m->type != nullptr) byType_[std::type_index(*m->type)] = m;
    byName_[m->fullName] = m;
    return m;
}

detail::Function* Registry::NewFunction(std::string name) {
    functions_.push_back(std::make_unique<detail::Function>());
    functions_.back()->name = std::move(name);
    // The record has its own heap allocation, so this pointer survives growth of the list.
    return functions_.back().get();
}

}  // namespace brevin
