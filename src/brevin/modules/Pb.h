#pragma once
// The "pb" Lua module over libprotobuf:
//   pb.load(descriptor set bytes) -> true | false, error
//   pb.encode(message type name, table) -> bytes
//   pb.decode(message type name, bytes) -> table
//   pb.clear()
// Fields by name; nested messages as tables, repeated fields as arrays, maps as
// tables; enums decode to their names and encode from names or numbers; 64-bit
// integers are Lua numbers where exact and decimal strings beyond 2^53 (either
// form encodes). Unknown types, bad values and bad bytes are Lua errors.

#include "brevin/core/state/Lua.h"

extern "C" int luaopen_pb(lua_State* L);
