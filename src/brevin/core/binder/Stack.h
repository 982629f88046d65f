#pragma once
// Conversions between C++ values and the Lua stack. Stack<T>::Push puts a value
// on the stack, Stack<T>::Get reads the value at an index (throwing ArgError on
// a mismatch), Stack<T>::Is tests it (used to pick between overloads of the same
// arity). kIsValue marks types converted by value (they can be out-parameters);
// any other class type is a bound class, kept in a userdata.
//
// Numbers: integers and floats are Lua numbers (64-bit integers beyond ±2^53
// are decimal text, see Integers.h); enums are numbers. Text:
// std::string, std::string_view (no copy), const char*. Byte arrays
// (std::vector<std::uint8_t>, Bytes) are Lua strings. Other vectors are arrays.
// std::optional is nil or the value.

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "brevin/core/binder/Integers.h"
#include "brevin/core/binder/Object.h"
#include "brevin/core/state/Lua.h"

namespace brevin {

// Primary: a bound class, kept in a userdata.
template <class T, class Enable = void>
struct Stack {
    static constexpr bool kIsValue = false;
    using BoundType = T;  // the class that must be bound for this conversion
    static T& Get(lua_State* L, int idx) { return *detail::ToObject<T>(L, idx, false); }
    static bool Is(lua_State* L, int idx) { return detail::IsObject<T>(L, idx); }
    static void Push(lua_State* L, const T& value) { detail::PushShared<T>(L, std::make_shared<T>(value)); }
    static void Push(lua_State* L, T&& value) {
        detail::PushShared<T>(L, std::make_shared<T>(std::move(value)));
    }
};

template <class T>
struct Stack<T*, std::enable_if_t<std::is_class_v<T>>> {
    static constexpr bool kIsValue = false;
    using BoundType = std::remove_const_t<T>;
    static T* Get(lua_State* L, int idx) { return detail::ToObject<std::remove_const_t<T>>(L, idx, true); }
    static bool Is(lua_State* L, int idx) {
        return lua_isnil(L, idx) || detail::IsObject<std::remove_const_t<T>>(L, idx);
    }
    static void Push(lua_State* L, T* p) { detail::PushPointer(L, p); }
};

template <class T>
struct Stack<std::shared_ptr<T>> {
    static constexpr bool kIsValue = false;
    using BoundType = std::remove_const_t<T>;
    static std::shared_ptr<T> Get(lua_State* L, int idx);
    static bool Is(lua_State* L, int idx) { return Stack<T*>::Is(L, idx); }
    static void Push(lua_State* L, const std::shared_ptr<T>& p) { detail::PushShared<T>(L, p); }
};

template <>
struct Stack<bool> {
    static constexpr bool kIsValue = true;
    static bool Get(lua_State* L, int idx) { return lua_toboolean(L, idx) != 0; }
    static bool Is(lua_State* L, int idx) { return lua_isboolean(L, idx) || lua_isnil(L, idx); }
    static void Push(lua_State* L, bool v) { lua_pushboolean(L, v ? 1 : 0); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool kIsValue = true;
    static T Get(lua_State* L, int idx) {
        if constexpr (sizeof(T) == 8) {
            // 64-bit: numbers, decimal text and int64 cdata, exactly (Integers.h).
            T v{};
            detail::IntegerRead r = ReadInteger<T>(L, idx, v);
            if (r == detail::IntegerRead::WrongType) throw ArgError::TypeMismatch(L, idx, "number");
            if (r != detail::IntegerRead::Ok) throw ArgError(idx, detail::IntegerReadText(r));
            return v;
        } else {
            // A numeric text converts as in Lua arithmetic ("0" too); 0 is also what
            // lua_tonumber gives for anything else, hence the second test.
            double d = lua_tonumber(L, idx);
            if (d == 0 && !lua_isnumber(L, idx)) throw ArgError::TypeMismatch(L, idx, "number");
            // Out of range or NaN would be undefined to convert. The bounds are
            // powers of two, exact as doubles.
            constexpr double kHi = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
            constexpr double kLo = static_cast<double>(std::numeric_limits<T>::min());
            if (!(d < kHi && (d > kLo - 1.0 || d == kLo))) throw ArgError(idx, "number out of range");
            return static_cast<T>(d);
        }
    }
    static bool Is(lua_State* L, int idx) {
        if constexpr (sizeof(T) == 8) {
            int t = lua_type(L, idx);
            return t == LUA_TNUMBER || t == LUA_TSTRING || t == 10;  // 10: cdata
        } else {
            return lua_type(L, idx) == LUA_TNUMBER;
        }
    }
    static void Push(lua_State* L, T v) { PushInteger<T>(L, v); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool kIsValue = true;
    static T Get(lua_State* L, int idx) {
        lua_Number d = lua_tonumber(L, idx);
        if (d == 0 && !lua_isnumber(L, idx)) throw ArgError::TypeMismatch(L, idx, "number");
        return static_cast<T>(d);
    }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool kIsValue = true;
    using U = std::underlying_type_t<T>;
    static T Get(lua_State* L, int idx) { return static_cast<T>(Stack<U>::Get(L, idx)); }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TNUMBER; }
    static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(static_cast<U>(v))); }
};

// Texts: nil is the absent text, read as the empty one.
template <>
struct Stack<std::string_view> {
    static constexpr bool kIsValue = true;
    static std::string_view Get(lua_State* L, int idx) {
        int t = lua_type(L, idx);
        if (t == LUA_TNIL || t == LUA_TNONE) return std::string_view("", 0);  // never a null data()
        if (t != LUA_TSTRING && t != LUA_TNUMBER) throw ArgError::TypeMismatch(L, idx, "string");
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return {s, n};
    }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING || lua_isnil(L, idx); }
    static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Stack<std::string> {
    static constexpr bool kIsValue = true;
    static std::string Get(lua_State* L, int idx) {
        return std::string(Stack<std::string_view>::Get(L, idx));
    }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING || lua_isnil(L, idx); }
    static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Stack<const char*> {
    static constexpr bool kIsValue = true;
    static const char* Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) return nullptr;
        return Stack<std::string_view>::Get(L, idx).data();
    }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING || lua_isnil(L, idx); }
    static void Push(lua_State* L, const char* v) {
        if (v == nullptr)
            lua_pushnil(L);
        else
            lua_pushstring(L, v);
    }
};

template <>
struct Stack<std::nullptr_t> {
    static constexpr bool kIsValue = true;
    static std::nullptr_t Get(lua_State*, int) { return nullptr; }
    static bool Is(lua_State* L, int idx) { return lua_isnil(L, idx); }
    static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

// Byte arrays travel as Lua strings.
using Bytes = std::vector<std::uint8_t>;

template <>
struct Stack<Bytes> {
    static constexpr bool kIsValue = true;
    static Bytes Get(lua_State* L, int idx) {
        if (lua_isnil(L, idx)) return Bytes();
        if (lua_type(L, idx) != LUA_TSTRING) throw ArgError::TypeMismatch(L, idx, "string");
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return Bytes(reinterpret_cast<const std::uint8_t*>(s), reinterpret_cast<const std::uint8_t*>(s) + n);
    }
    static bool Is(lua_State* L, int idx) { return lua_type(L, idx) == LUA_TSTRING || lua_isnil(L, idx); }
    static void Push(lua_State* L, const Bytes& v) {
        lua_pushlstring(L, reinterpret_cast<const char*>(v.data()), v.size());
    }
};

template <class T>
struct Stack<std::vector<T>, std::enable_if_t<!std::is_same_v<T, std::uint8_t>>> {
    static constexpr bool kIsValue = true;
    static std::vector<T> Get(lua_State* L, int idx) {
        std::vector<T> out;
        if (lua_isnil(L, idx)) return out;
        if (detail::ToBox(L, idx) != nullptr) return *detail::ToObject<std::vector<T>>(L, idx, false);
        if (!lua_istable(L, idx)) throw ArgError::TypeMismatch(L, idx, "table");
        int abs = idx > 0 ? idx : lua_gettop(L) + idx + 1;
        size_t n = lua_objlen(L, abs);
        out.reserve(n);
        for (size_t i = 1; i <= n; ++i) {
            lua_rawgeti(L, abs, static_cast<int>(i));
            try {
                out.push_back(Stack<T>::Get(L, -1));
            } catch (...) {
                lua_pop(L, 1);
                throw;
            }
            lua_pop(L, 1);
        }
        return out;
    }
    static bool Is(lua_State* L, int idx) {
        return lua_istable(L, idx) || lua_isnil(L, idx) || detail::IsObject<std::vector<T>>(L, idx);
    }
    static void Push(lua_State* L, const std::vector<T>& v) {
        lua_createtable(L, static_cast<int>(v.size()), 0);
        int i = 1;
        for (const auto& e : v) {
            Stack<T>::Push(L, e);
            lua_rawseti(L, -2, i++);
        }
    }
};

template <class T>
struct Stack<std::optional<T>> {
    static constexpr bool kIsValue = true;
    static std::optional<T> Get(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) return std::nullopt;
        return Stack<T>::Get(L, idx);
    }
    static bool Is(lua_State* L, int idx) { return lua_isnoneornil(L, idx) || Stack<T>::Is(L, idx); }
    static void Push(lua_State* L, const std::optional<T>& v) {
        if (v)
            Stack<T>::Push(L, *v);
        else
            lua_pushnil(L);
    }
};

// The remaining arguments of a call, read as the function needs them.
class VarArgs {
public:
    static constexpr bool kRestParameter = true;
    VarArgs(lua_State* L, int first, int count) : L_(L), first_(first), count_(count) {}
    int size() const { return count_; }
    int index(int i) const { return first_ + i; }
    lua_State* state() const { return L_; }
    template <class T>
    decltype(auto) Get(int i) const {
        return Stack<T>::Get(L_, first_ + i);
    }
    int type(int i) const { return lua_type(L_, first_ + i); }

private:
    lua_State* L_;
    int first_;
    int count_;
};

template <class T>
std::shared_ptr<T> Stack<std::shared_ptr<T>>::Get(lua_State* L, int idx) {
    Box* b = detail::ToBox(L, idx);
    if (b == nullptr && lua_isnil(L, idx)) return nullptr;
    T* p = detail::ToObject<std::remove_const_t<T>>(L, idx, true);
    if (b != nullptr && b->ops == &detail::SharedHolder<void>::kOps) {
        // Share ownership with the userdata.
        return std::shared_ptr<T>(*static_cast<std::shared_ptr<void>*>(b->Storage()), p);
    }
    if constexpr (requires(T * q) { q->weak_from_this(); }) {
        if (auto sp = p->weak_from_this().lock()) return std::shared_ptr<T>(sp, p);
    }
    // A borrowed object: hand out a non-owning pointer.
    return std::shared_ptr<T>(std::shared_ptr<T>(), p);
}

}  // namespace brevin

// Engine objects held by checked handles, engine value types as tables.
#include "brevin/engine/EngineHandles.h"  // IWYU pragma: export
#include "brevin/engine/EngineValues.h"   // IWYU pragma: export
