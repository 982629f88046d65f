#pragma once
// The bound classes of one state: their records, their function records, and the
// reflection view (find a class by name, list its members, create an instance).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "brevin/core/binder/Function.h"
#include "brevin/core/binder/Object.h"
#include "brevin/core/state/LuaFunction.h"

namespace brevin {

class Registry {
public:
    explicit Registry(lua_State* L) : L_(L) {}
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Reflection view.
    const ClassMeta* Find(std::string_view fullName) const;
    const ClassMeta* FindByType(const std::type_info& type) const;
    std::vector<const ClassMeta*> Classes() const;
    // Calls the class's "New" with the arguments; throws LuaError when the class
    // has no constructor or the call fails.
    Value CreateInstance(std::string_view fullName, const std::vector<Value>& args) const;

    // Every bound member that takes or returns a class that is not bound, as
    // "Ostrel.Game.CommonUtil.CreateFromTexture: Sprite" (empty when all are bound).
    std::vector<std::string> UnboundTypes() const;

    // Enumerations by their dotted path, with their values in binding order.
    using EnumValues = std::vector<std::pair<std::string, double>>;
    const std::map<std::string, EnumValues, std::less<>>& Enums() const { return enums_; }

    // Used by the binder.
    ClassMeta* Add(std::unique_ptr<ClassMeta> meta);
    void AddEnumValue(const std::string& path, std::string name, double value);
    // The C++ enum bound at `path`, so references to it read as scripts write it.
    void AddEnumType(const std::type_info& type, const std::string& path) { enumTypes_[type.name()] = path; }
    const std::map<std::string, std::string, std::less<>>& EnumTypes() const { return enumTypes_; }
    detail::Function* NewFunction(std::string name);

private:
    lua_State* L_;
    std::vector<std::unique_ptr<ClassMeta>> classes_;
    std::vector<std::unique_ptr<detail::Function>> functions_;
    std::unordered_map<std::type_index, ClassMeta*> byType_;
    std::map<std::string, ClassMeta*, std::less<>> byName_;
    std::map<std::string, EnumValues, std::less<>> enums_;
    std::map<std::string, std::string, std::less<>> enumTypes_;  // mangled name -> path
};

}  // namespace brevin
