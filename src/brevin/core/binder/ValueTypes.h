#pragma once
// Value types travel as Lua tables with the metatable of their Lua class
// (Vector2 {x, y}, Vector3 {x, y, z}, Vector4 {x, y, z, w}, Color {r, g, b, a}, Quaternion {x, y, z, w}),
// defined by the base library. These helpers build and read such tables.

#include "brevin/core/binder/Object.h"
#include "brevin/core/state/Lua.h"

namespace brevin {

enum class ValueKind { Vector2 = 0, Vector3 = 1, Color = 2, Quaternion = 3, Vector4 = 4 };

// Remembers the base library's classes (called once the base library ran).
void RegisterValueTypes(lua_State* L);

namespace detail {
// Pushes a new table of that kind with n numeric fields named by `fields`.
void PushValue(lua_State* L, ValueKind kind, const char* const* fields, const double* values, int n);
// Reads n numeric fields of the table at idx (missing fields read 0); throws
// ArgError when the value is not a table.
void GetValue(lua_State* L, int idx, const char* expected, const char* const* fields, double* values, int n);
bool IsValue(lua_State* L, int idx, ValueKind kind);
}  // namespace detail

}  // namespace brevin
