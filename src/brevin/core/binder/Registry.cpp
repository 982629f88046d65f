/*
 * Owns the class and function records of one Lua state and answers lookups over them. Add and
 * NewFunction keep each record behind a unique_ptr, so the raw pointers they return, and those in
 * the name and type maps, stay valid while the vectors grow. Constructor calls go through the
 * class table held in the Lua registry.
 */
#include "brevin/core/binder/Registry.h"

#include "brevin/core/state/LuaError.h"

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
    // A nil New is swapped for the hidden constructor, so two values lie above the old top on
    // either path.
    if (lua_isnil(L_, -1) && meta->nonPublicCtor != nullptr) {
        // Not reachable from scripts: only through here.
        lua_pop(L_, 1);
        detail::PushFunction(L_, meta->nonPublicCtor);
    }
    // The constructor is taken off the stack before the pop, which restores the old top ahead of
    // the throw and the call.
    LuaFunction ctor = LuaFunction::FromStack(L_, -1);
    lua_pop(L_, 2);
    if (!ctor.IsValid()) throw LuaError("class " + meta->fullName + " has no constructor");
    auto results = ctor.Invoke(args);
    return results.empty() ? Value() : results.front();
}

std::vector<std::string> Registry::UnboundTypes() const {
    std::vector<std::string> out;
    for (const auto& f : functions_) {
        for (const auto& o : f->overloads) {
            for (const auto& use : o.uses) {
                if (detail::FindMeta(L_, use.key) != nullptr) continue;
                std::string line = f->name + ": " + detail::ScriptTypeName(*use.type);
                bool seen = false;
                // Overloads of one function often share a type; each line is listed once, in order
                // of first use.
                for (const auto& l : out) seen = seen || l == line;
                if (!seen) out.push_back(std::move(line));
            }
        }
    }
    return out;
}

ClassMeta* Registry::Add(std::unique_ptr<ClassMeta> meta) {
    ClassMeta* m = meta.get();
    classes_.push_back(std::move(meta));
    // A record without a type is found by name only. Adding the same name or type again redirects
    // the lookup, but the earlier record stays owned and listed by Classes.
    if (m->type != nullptr) byType_[std::type_index(*m->type)] = m;
    byName_[m->fullName] = m;
    return m;
}

void Registry::AddEnumValue(const std::string& path, std::string name, double value) {
    EnumValues& values = enums_[path];
    // A repeated name keeps its place and takes the new value: A=1, B=2, then A=5 gives A=5, B=2.
    for (auto& v : values) {
        if (v.first == name) {
            v.second = value;
            return;
        }
    }
    values.emplace_back(std::move(name), value);
}

detail::Function* Registry::NewFunction(std::string name) {
    functions_.push_back(std::make_unique<detail::Function>());
    functions_.back()->name = std::move(name);
    return functions_.back().get();
}

}  // namespace brevin
