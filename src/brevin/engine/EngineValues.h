/*
 * Moves five small math types between the Lua stack and C++, with one Stack specialisation for
 * each type. A common base answers what does not depend on the C++ layout: the field names and the
 * type test. Each specialisation adds a Get that reads doubles by field name and narrows them to
 * float, and a Push that hands its members over as doubles under the same names. The array order,
 * the field names and the count passed along must agree, since nothing else ties a number to its
 * member.
 */
#pragma once
// The engine's value types as Lua tables of their base-library class:
// Vector2 {x, y}, Vector3 {x, y, z}, Vector4 {x, y, z, w}, Color {r, g, b, a},
// Quaternion {x, y, z, w}.

#include "brevin/core/binder/ValueTypes.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace brevin {

namespace detail {
// What is here depends on the kind alone, so a specialisation inherits it and writes just Get and
// Push.
template <class V, ValueKind K, int N>
struct ValueStack {
    static constexpr bool kIsValue = true;
    static const char* const* Fields() {
        // Static storage keeps the returned pointer valid after the call. The list has four names
        // for the shorter types too: Vector2 passes a count of 2, which covers just x and y.
        static const char* const xyzw[] = {"x", "y", "z", "w"};
        static const char* const rgba[] = {"r", "g", "b", "a"};
        return K == ValueKind::Color ? rgba : xyzw;
    }
    static bool Is(lua_State* L, int idx) { return IsValue(L, idx, K); }
};
}  // namespace detail

template <>
struct Stack<engine::Vector2> : detail::ValueStack<engine::Vector2, ValueKind::Vector2, 2> {
    static engine::Vector2 Get(lua_State* L, int idx) {
        double d[2];
        detail::GetValue(L, idx, "Vector2", Fields(), d, 2);
        // Lua numbers are doubles and lose precision here: 0.1 becomes the nearest float, so
        // pushing it back gives about 0.10000000149.
        return {static_cast<float>(d[0]), static_cast<float>(d[1])};
    }
    static void Push(lua_State* L, const engine::Vector2& v) {
        const double d[2] = {v.x, v.y};
        detail::PushValue(L, ValueKind::Vector2, Fields(), d, 2);
    }
};

template <>
struct Stack<engine::Vector3> : detail::ValueStack<engine::Vector3, ValueKind::Vector3, 3> {
    static engine::Vector3 Get(lua_State* L, int idx) {
        double d[3];
        detail::GetValue(L, idx, "Vector3", Fields(), d, 3);
        return {static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2])};
    }
    static void Push(lua_State* L, const engine::Vector3& v) {
        const double d[3] = {v.x, v.y, v.z};
        detail::PushValue(L, ValueKind::Vector3, Fields(), d, 3);
    }
};

template <>
struct Stack<engine::Vector4> : detail::ValueStack<engine::Vector4, ValueKind::Vector4, 4> {
    static engine::Vector4 Get(lua_State* L, int idx) {
        double d[4];
        detail::GetValue(L, idx, "Vector4", Fields(), d, 4);
        return {static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2]),
                static_cast<float>(d[3])};
    }
    static void Push(lua_State* L, const engine::Vector4& v) {
        const double d[4] = {v.x, v.y, v.z, v.w};
        detail::PushValue(L, ValueKind::Vector4, Fields(), d, 4);
    }
};

template <>
struct Stack<engine::Color> : detail::ValueStack<engine::Color, ValueKind::Color, 4> {
    static engine::Color Get(lua_State* L, int idx) {
        double d[4];
        detail::GetValue(L, idx, "Color", Fields(), d, 4);
        return {static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2]),
                static_cast<float>(d[3])};
    }
    static void Push(lua_State* L, const engine::Color& c) {
        // The order has to follow the r, g, b, a list that Fields picks for this kind, or channels
        // would swap without an error.
        const double d[4] = {c.r, c.g, c.b, c.a};
        detail::PushValue(L, ValueKind::Color, Fields(), d, 4);
    }
};

template <>
struct Stack<engine::Quaternion> : detail::ValueStack<engine::Quaternion, ValueKind::Quaternion, 4> {
    static engine::Quaternion Get(lua_State* L, int idx) {
        double d[4];
        detail::GetValue(L, idx, "Quaternion", Fields(), d, 4);
        // Filled member by member, so the result does not hinge on the order in which Quaternion
        // declares or takes its parts.
        engine::Quaternion q;
        q.x = static_cast<float>(d[0]);
        q.y = static_cast<float>(d[1]);
        q.z = static_cast<float>(d[2]);
        q.w = static_cast<float>(d[3]);
        return q;
    }
    static void Push(lua_State* L, const engine::Quaternion& q) {
        const double d[4] = {q.x, q.y, q.z, q.w};
        detail::PushValue(L, ValueKind::Quaternion, Fields(), d, 4);
    }
};

}  // namespace brevin
