#pragma once
// The one include of the LuaJIT C API (Lua 5.1 API with LuaJIT's extensions).

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <luajit.h>
#include <lualib.h>
}
