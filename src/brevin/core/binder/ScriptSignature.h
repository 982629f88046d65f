#pragma once
// What a bound callable looks like to scripts, as text for the API reference:
// "(int, string) -> bool". Parameters read from Lua are listed in order (the
// object of a method is left out by the caller), out-parameters and tuple
// members become extra results, a rest parameter is "...". Built only when the
// reference is written, never on a call path.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "brevin/core/state/Lua.h"

namespace brevin {
namespace detail {

// A type that is not spelled out below is left as a mark holding its mangled
// name; the reference writer resolves it against the registry (a bound class
// by its dotted path) or with ScriptTypeText.
inline constexpr char kTypeMarkBegin = '\x02';
inline constexpr char kTypeMarkEnd = '\x03';
std::string ScriptTypeLabel(const std::type_info& type);
// The text of a type that is not bound: functions and delegates "function",
// free values "any", handles and shared pointers by their element.
std::string ScriptTypeText(const std::type_info& type);
std::string ScriptTypeTextOfMangled(const std::string& mangled);

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsStdMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsStdMap<std::map<K, V, C, A>> : std::true_type {
    using Key = K;
    using Mapped = V;
};
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {
    using Value = T;
};
template <class T>
struct IsStdTuple : std::false_type {};
template <class... T>
struct IsStdTuple<std::tuple<T...>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
std::string ScriptName();

template <class... T>
std::string JoinNames() {
    std::string out;
    ((out += (out.empty() ? "" : ", ") + ScriptName<T>()), ...);
    return out;
}

template <class T>
std::string TupleNames(std::type_identity<T>) {
    return ScriptName<T>();
}
template <class... T>
std::string TupleNames(std::type_identity<std::tuple<T...>>) {
    return JoinNames<T...>();
}

template <class T>
std::string ScriptName() {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<D>) {
        return "";
    } else if constexpr (std::is_same_v<D, bool>) {
        return "bool";
    } else if constexpr (std::is_integral_v<D>) {
        return sizeof(D) == 8 ? "long" : sizeof(D) == 2 ? "short" : sizeof(D) == 1 ? "byte" : "int";
    } else if constexpr (std::is_same_v<D, float>) {
        return "float";
    } else if constexpr (std::is_floating_point_v<D>) {
        return "double";
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view> ||
                         std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        return "string";
    } else if constexpr (std::is_same_v<D, lua_State*>) {
        return "...";
    } else if constexpr (std::is_pointer_v<D> &&
                         IsStdVector<std::remove_cv_t<std::remove_pointer_t<D>>>::value) {
        using E = typename IsStdVector<std::remove_cv_t<std::remove_pointer_t<D>>>::Element;
        return "List<" + ScriptName<E>() + ">";
    } else if constexpr (std::is_pointer_v<D> &&
                         IsStdMap<std::remove_cv_t<std::remove_pointer_t<D>>>::value) {
        using M = IsStdMap<std::remove_cv_t<std::remove_pointer_t<D>>>;
        return "Dictionary<" + ScriptName<typename M::Key>() + ", " + ScriptName<typename M::Mapped>() + ">";
    } else if constexpr (std::is_pointer_v<D>) {
        return ScriptName<std::remove_cv_t<std::remove_pointer_t<D>>>();
    } else if constexpr (IsSharedPtr<D>::value) {
        return ScriptName<typename IsSharedPtr<D>::Element>();
    } else if constexpr (IsStdVector<D>::value) {
        if constexpr (std::is_same_v<typename IsStdVector<D>::Element, std::uint8_t>)
            return "bytes";
        else
            return "{" + ScriptName<typename IsStdVector<D>::Element>() + "}";
    } else if constexpr (IsStdMap<D>::value) {
        return "table";
    } else if constexpr (IsStdOptional<D>::value) {
        return ScriptName<typename IsStdOptional<D>::Value>() + "?";
    } else if constexpr (IsStdTuple<D>::value) {
        return TupleNames(std::type_identity<D>{});
    } else {
        return ScriptTypeLabel(typeid(D));
    }
}

}  // namespace detail
}  // namespace brevin
