#pragma once
// Native lists (std::vector) and dictionaries (std::map, std::unordered_map)
// seen from Lua as the app's List<T> and Dictionary<K,V>. A member that hands
// out a collection by reference or pointer hands out the collection itself:
// a change through it is a change of the native object. Each collection type
// is bound on first use under its script name ("List<string>",
// "Dictionary<string,string>").
//
//   list.Count, list[0] .. list[list.Count - 1], list[i] = v, #list
//   list:Add(v), list:Insert(i, v), list:Remove(v), list:RemoveAt(i),
//   list:Contains(v), list:IndexOf(v), list:Clear(), list:ToTable()
//   for i, v in pairs(list) (or ipairs): 0-based index and value
//
//   dict.Count, dict[key] (nil when absent), dict[key] = v, #dict
//   dict:Add(k, v) (an error when k is present), dict:Remove(k),
//   dict:ContainsKey(k), dict:ContainsValue(v), dict:TryGetValue(k) -> found, value,
//   dict:Clear(), dict:KeysArray(), for k, v in pairs(dict)
//
// Member names come first: dict["Count"] is the count; use TryGetValue for
// such keys. A collection that is part of a bound object keeps that object
// alive and is usable only while it lives. Returned by value, a std::vector is
// a plain Lua array (1-based) as before; a parameter taking a vector by value
// accepts a Lua array or a native list.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "brevin/core/binder/Binder.h"
#include "brevin/core/binder/Function.h"

namespace brevin {
namespace detail {

template <class T>
std::string ElementName() {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return "string";
    } else if constexpr (std::is_same_v<D, bool>) {
        return "bool";
    } else if constexpr (std::is_integral_v<D>) {
        return sizeof(D) == 8 ? "long" : sizeof(D) == 2 ? "short" : sizeof(D) == 1 ? "byte" : "int";
    } else if constexpr (std::is_same_v<D, float>) {
        return "float";
    } else if constexpr (std::is_same_v<D, double>) {
        return "double";
    } else if constexpr (requires { typename D::element_type; }) {
        return ScriptTypeName(typeid(typename D::element_type));  // shared_ptr<X>: X
    } else if constexpr (std::is_pointer_v<D>) {
        return ScriptTypeName(typeid(std::remove_cv_t<std::remove_pointer_t<D>>));
    } else {
        return ScriptTypeName(typeid(D));
    }
}

template <class C>
struct CollectionOps;

template <class T, class A>
struct CollectionOps<std::vector<T, A>> {
    using List = std::vector<T, A>;
    static std::string Name() { return "List<" + ElementName<T>() + ">"; }
    // Lists are taken by pointer (a std::vector by value or reference is a Lua array).
    static List& S(List* l) {
        if (l == nullptr) throw std::invalid_argument("list expected, got nil");
        return *l;
    }

    static std::size_t At(lua_State* L, const List& l, int idx, bool allowEnd) {
        std::int64_t i = Stack<std::int64_t>::Get(L, idx);
        std::int64_t n = static_cast<std::int64_t>(l.size());
        if (i < 0 || i > n || (i == n && !allowEnd))
            throw ArgError(idx,
                           "index " + std::to_string(i) + " out of range (Count " + std::to_string(n) + ")");
        return static_cast<std::size_t>(i);
    }
    // list[k]: the element at a number; nil for any other key.
    static int Item(lua_State* L) {
        List& l = S(Stack<List*>::Get(L, 1));
        if (lua_type(L, 2) != LUA_TNUMBER) {
            lua_pushnil(L);
            return 1;
        }
        return PushResult<T&>(L, l[At(L, l, 2, false)]);
    }
    static int SetItem(lua_State* L) {
        List& l = S(Stack<List*>::Get(L, 1));
        if (lua_type(L, 2) != LUA_TNUMBER) throw ArgError(2, "list index expected");
        l[At(L, l, 2, false)] = Stack<T>::Get(L, 3);
        return 0;
    }

    static void Bind(State& state) {
        auto* meta = Binder::BeginClass(state, TypeKey<List>(), typeid(List), "", Name(), nullptr, nullptr);
        auto add = [&](MemberSlot slot, const char* name, auto f, MemberKind kind) {
            Binder::AddMember(state, meta, slot, name, MakeOverload(std::move(f)), kind);
        };
        add(
            MemberSlot::Getter, "Count", [](List* p) { return static_cast<std::int64_t>(S(p).size()); },
            MemberKind::ReadOnlyProperty);
        add(
            MemberSlot::Method, "Add", [](List* p, T v) { S(p).push_back(std::move(v)); },
            MemberKind::Method);
        add(
            MemberSlot::Method, "Insert",
            [](lua_State* L, List* p, std::int64_t, T v) {
                S(p).insert(S(p).begin() + static_cast<std::ptrdiff_t>(At(L, S(p), 2, true)), std::move(v));
            },
            MemberKind::Method);
        add(
            MemberSlot::Method, "RemoveAt",
            [](lua_State* L, List* p, std::int64_t) {
                S(p).erase(S(p).begin() + static_cast<std::ptrdiff_t>(At(L, S(p), 2, false)));
            },
            MemberKind::Method);
        add(
            MemberSlot::Method, "Clear", [](List* p) { S(p).clear(); }, MemberKind::Method);
        if constexpr (std::equality_comparable<T>) {
            add(
                MemberSlot::Method, "IndexOf",
                [](List* p, const T& v) -> std::int64_t {
                    auto it = std::find(S(p).begin(), S(p).end(), v);
                    return it == S(p).end() ? -1 : static_cast<std::int64_t>(it - S(p).begin());
                },
                MemberKind::Method);
            add(
                MemberSlot::Method, "Contains",
                [](List* p, const T& v) { return std::find(S(p).begin(), S(p).end(), v) != S(p).end(); },
                MemberKind::Method);
            add(
                MemberSlot::Method, "Remove",
                [](List* p, const T& v) {
                    auto it = std::find(S(p).begin(), S(p).end(), v);
                    if (it == S(p).end()) return false;
                    S(p).erase(it);
                    return true;
                },
                MemberKind::Method);
        }
        // A copy as a plain (1-based) Lua array.
        add(
            MemberSlot::Method, "ToTable", [](List* p) { return std::vector<T, A>(S(p)); },
            MemberKind::Method);
        Binder::SetCollection(
            state, meta, MakeOverload(&Item), MakeOverload(&SetItem),
            MakeOverload([](List* p, VarArgs) { return static_cast<std::int64_t>(S(p).size()); }), false);
    }
};

template <class M>
struct DictionaryOps {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static std::string Name() { return "Dictionary<" + ElementName<K>() + "," + ElementName<V>() + ">"; }

    // dict[k]: the value, nil when absent (or when k cannot be a key).
    static int Item(lua_State* L) {
        M& m = Stack<M>::Get(L, 1);
        if (!Stack<K>::Is(L, 2) || lua_isnil(L, 2)) {
            lua_pushnil(L);
            return 1;
        }
        auto it = m.find(Stack<K>::Get(L, 2));
        if (it == m.end()) {
            lua_pushnil(L);
            return 1;
        }
        return PushResult<V&>(L, it->second);
    }
    static int SetItem(lua_State* L) {
        M& m = Stack<M>::Get(L, 1);
        if (lua_isnil(L, 2)) throw ArgError(2, "a dictionary key cannot be nil");
        m[Stack<K>::Get(L, 2)] = Stack<V>::Get(L, 3);
        return 0;
    }

    static void Bind(State& state) {
        auto* meta = Binder::BeginClass(state, TypeKey<M>(), typeid(M), "", Name(), nullptr, nullptr);
        auto add = [&](MemberSlot slot, const char* name, auto f, MemberKind kind) {
            Binder::AddMember(state, meta, slot, name, MakeOverload(std::move(f)), kind);
        };
        add(
            MemberSlot::Getter, "Count", [](const M& m) { return static_cast<std::int64_t>(m.size()); },
            MemberKind::ReadOnlyProperty);
        add(
            MemberSlot::Method, "Add",
            [](M& m, K k, V v) {
                if (!m.emplace(std::move(k), std::move(v)).second)
                    throw std::invalid_argument("an entry with the same key is already present");
            },
            MemberKind::Method);
        add(
            MemberSlot::Method, "Remove", [](M& m, const K& k) { return m.erase(k) > 0; },
            MemberKind::Method);
        add(
            MemberSlot::Method, "ContainsKey", [](const M& m, const K& k) { return m.find(k) != m.end(); },
            MemberKind::Method);
        if constexpr (std::equality_comparable<V>) {
            add(
                MemberSlot::Method, "ContainsValue",
                [](const M& m, const V& v) {
                    for (const auto& e : m)
                        if (e.second == v) return true;
                    return false;
                },
                MemberKind::Method);
        }
        add(
            MemberSlot::Method, "TryGetValue",
            [](const M& m, const K& k, V& out) {
                auto it = m.find(k);
                if (it == m.end()) return false;
                out = it->second;
                return true;
            },
            MemberKind::Method);
        add(
            MemberSlot::Method, "Clear", [](M& m) { m.clear(); }, MemberKind::Method);
        add(
            MemberSlot::Method, "KeysArray",
            [](const M& m) {
                std::vector<K> keys;
                keys.reserve(m.size());
                for (const auto& e : m) keys.push_back(e.first);
                return keys;
            },
            MemberKind::Method);
        Binder::SetCollection(
            state, meta, MakeOverload(&Item), MakeOverload(&SetItem),
            MakeOverload([](const M& m, VarArgs) { return static_cast<std::int64_t>(m.size()); }), true);
    }
};

template <class K, class V, class C, class A>
struct CollectionOps<std::map<K, V, C, A>> : DictionaryOps<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct CollectionOps<std::unordered_map<K, V, H, E, A>> : DictionaryOps<std::unordered_map<K, V, H, E, A>> {};

}  // namespace detail

template <class C>
void detail::EnsureCollectionBound(lua_State* L) {
    if (FindMeta(L, TypeKey<C>()) == nullptr) CollectionOps<C>::Bind(StateOf(L));
}

}  // namespace brevin
