// Call overhead of the brevin binder against the same calls written directly on
// the Lua C API: a bound method called from a Lua loop, and a Lua function
// called from C++. Results are recorded in docs/PERFORMANCE.md.

#include <benchmark/benchmark.h>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"

namespace {

struct Counter {
    double total = 0;
    double Add(double v) {
        total += v;
        return total;
    }
};

constexpr int kCallsPerRun = 1000;

const char kLoop[] = R"lua(
return function(obj, n)
  local r = 0
  for i = 1, n do r = obj:Add(1) end
  return r
end
)lua";

// Runs kLoop's function once per benchmark iteration with obj at index objIdx;
// interpreted: with the compiler off for the loop (as in code that is not hot,
// or where the platform forbids compiling).
void RunLoop(benchmark::State& st, lua_State* L, int objIdx, bool interpreted = false) {
    luaL_loadstring(L, kLoop);
    lua_call(L, 0, 1);
    int fn = lua_gettop(L);
    if (interpreted) {
        luaL_loadstring(L, "jit.off(..., true)");
        lua_pushvalue(L, fn);
        lua_call(L, 1, 0);
    }
    for (auto _ : st) {
        lua_pushvalue(L, fn);
        lua_pushvalue(L, objIdx);
        lua_pushnumber(L, kCallsPerRun);
        if (lua_pcall(L, 2, 1, 0) != 0) {
            st.SkipWithError(lua_tostring(L, -1));
            break;
        }
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    st.SetItemsProcessed(st.iterations() * kCallsPerRun);
}

// The hand-written baseline: a userdata holding a pointer, a metatable whose
// __index is a table of C functions.
int RawAdd(lua_State* L) {
    auto* c = *static_cast<Counter**>(lua_touserdata(L, 1));
    lua_pushnumber(L, c->Add(lua_tonumber(L, 2)));
    return 1;
}

// Runs the loop on the hand-written binding of counter.
void RunRawLoop(benchmark::State& st, bool interpreted) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    Counter counter;
    *static_cast<Counter**>(lua_newuserdata(L, sizeof(Counter*))) = &counter;
    int obj = lua_gettop(L);
    lua_newtable(L);
    lua_newtable(L);
    lua_pushcfunction(L, &RawAdd);
    lua_setfield(L, -2, "Add");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, obj);
    RunLoop(st, L, obj, interpreted);
    lua_close(L);
}

void BM_MethodFromLua_RawApi(benchmark::State& st) {
    RunRawLoop(st, false);
}
BENCHMARK(BM_MethodFromLua_RawApi);

// Runs the loop on a bound counter of type C, its Add bound with the extra arguments.
template <class C, class... Tag>
void RunBoundLoop(benchmark::State& st, bool interpreted, Tag... tag) {
    brevin::State state;
    brevin::Class<C>(state, "Bench", "Counter").Method("Add", &C::Add, tag...);
    lua_State* L = state.L();
    C counter;
    brevin::Stack<C*>::Push(L, &counter);
    RunLoop(st, L, lua_gettop(L), interpreted);
}

void BM_MethodFromLua_Brevin(benchmark::State& st) {
    RunBoundLoop<Counter>(st, false);
}
BENCHMARK(BM_MethodFromLua_Brevin);

// The same method bound with the member known at compile time
// (`Method<&Counter::Add>`): the guarded entry calls it directly, without
// reading its closure.
struct FixedCounter : Counter {};

void BM_MethodFromLua_BrevinFixed(benchmark::State& st) {
    brevin::State state;
    brevin::Class<FixedCounter>(state, "Bench", "Counter").Method<&FixedCounter::Add>("Add");
    lua_State* L = state.L();
    FixedCounter counter;
    brevin::Stack<FixedCounter*>::Push(L, &counter);
    RunLoop(st, L, lua_gettop(L));
}
BENCHMARK(BM_MethodFromLua_BrevinFixed);

// The same method declared as never calling back into Lua: the FFI fast path.
struct FastCounter : Counter {};

void BM_MethodFromLua_BrevinNoCallback(benchmark::State& st) {
    RunBoundLoop<FastCounter>(st, false, brevin::kNoCallback);
}
BENCHMARK(BM_MethodFromLua_BrevinNoCallback);

void BM_MethodFromLua_RawApiInterpreted(benchmark::State& st) {
    RunRawLoop(st, true);
}
BENCHMARK(BM_MethodFromLua_RawApiInterpreted);

void BM_MethodFromLua_BrevinInterpreted(benchmark::State& st) {
    RunBoundLoop<Counter>(st, true);
}
BENCHMARK(BM_MethodFromLua_BrevinInterpreted);

void BM_MethodFromLua_BrevinNoCallbackInterpreted(benchmark::State& st) {
    RunBoundLoop<FastCounter>(st, true, brevin::kNoCallback);
}
BENCHMARK(BM_MethodFromLua_BrevinNoCallbackInterpreted);

// The same method on a class that also has properties: __index is then a small
// Lua closure (methods first, then getters).
struct PropertyCounter : Counter {};

void BM_MethodFromLua_BrevinWithProperties(benchmark::State& st) {
    brevin::State state;
    brevin::Class<PropertyCounter>(state, "Bench", "PropertyCounter")
        .Method("Add", &PropertyCounter::Add)
        .Property("total", &PropertyCounter::total);
    lua_State* L = state.L();
    PropertyCounter counter;
    brevin::Stack<PropertyCounter*>::Push(L, &counter);
    RunLoop(st, L, lua_gettop(L));
}
BENCHMARK(BM_MethodFromLua_BrevinWithProperties);

// Properties: a loop of `obj.total = obj.total + 1`. The hand-written baseline
// reaches its C getter and setter the way the binder reaches its own (a Lua
// __index / __newindex looking the name up in a table of C functions), so the
// rows compare the entries.
const char kPropertyLoop[] = R"lua(
return function(obj, n)
  for i = 1, n do obj.total = obj.total + 1 end
  return obj.total
end
)lua";

const char kRawPropertyMeta[] = R"lua(
local getters, setters = ...
return {
  __index = function(o, k) local g = getters[k] if g ~= nil then return g(o) end end,
  __newindex = function(o, k, v) local s = setters[k] if s ~= nil then return s(o, v) end end,
}
)lua";

int RawGetTotal(lua_State* L) {
    auto* c = *static_cast<Counter**>(lua_touserdata(L, 1));
    lua_pushnumber(L, c->total);
    return 1;
}
int RawSetTotal(lua_State* L) {
    auto* c = *static_cast<Counter**>(lua_touserdata(L, 1));
    c->total = lua_tonumber(L, 2);
    return 0;
}

void RunPropertyLoop(benchmark::State& st, lua_State* L, int objIdx) {
    luaL_loadstring(L, kPropertyLoop);
    lua_call(L, 0, 1);
    int fn = lua_gettop(L);
    for (auto _ : st) {
        lua_pushvalue(L, fn);
        lua_pushvalue(L, objIdx);
        lua_pushnumber(L, kCallsPerRun);
        if (lua_pcall(L, 2, 1, 0) != 0) {
            st.SkipWithError(lua_tostring(L, -1));
            break;
        }
        benchmark::DoNotOptimize(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    st.SetItemsProcessed(st.iterations() * kCallsPerRun);
}

void BM_PropertyFromLua_RawApi(benchmark::State& st) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    Counter counter;
    *static_cast<Counter**>(lua_newuserdata(L, sizeof(Counter*))) = &counter;
    int obj = lua_gettop(L);
    luaL_loadstring(L, kRawPropertyMeta);
    lua_newtable(L);
    lua_pushcfunction(L, &RawGetTotal);
    lua_setfield(L, -2, "total");
    lua_newtable(L);
    lua_pushcfunction(L, &RawSetTotal);
    lua_setfield(L, -2, "total");
    lua_call(L, 2, 1);
    lua_setmetatable(L, obj);
    RunPropertyLoop(st, L, obj);
    lua_close(L);
}
BENCHMARK(BM_PropertyFromLua_RawApi);

struct TotalCounter : Counter {};

void BM_PropertyFromLua_Brevin(benchmark::State& st) {
    brevin::State state;
    brevin::Class<TotalCounter>(state, "Bench", "Counter").Property("total", &TotalCounter::total);
    lua_State* L = state.L();
    TotalCounter counter;
    brevin::Stack<TotalCounter*>::Push(L, &counter);
    RunPropertyLoop(st, L, lua_gettop(L));
}
BENCHMARK(BM_PropertyFromLua_Brevin);

struct FixedTotalCounter : Counter {};

void BM_PropertyFromLua_BrevinFixed(benchmark::State& st) {
    brevin::State state;
    brevin::Class<FixedTotalCounter>(state, "Bench", "Counter").Property<&FixedTotalCounter::total>("total");
    lua_State* L = state.L();
    FixedTotalCounter counter;
    brevin::Stack<FixedTotalCounter*>::Push(L, &counter);
    RunPropertyLoop(st, L, lua_gettop(L));
}
BENCHMARK(BM_PropertyFromLua_BrevinFixed);

const char kAddOne[] = "return function(x) return x + 1 end";

void BM_LuaFromNative_RawApi(benchmark::State& st) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_loadstring(L, kAddOne);
    lua_call(L, 0, 1);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    double x = 0;
    for (auto _ : st) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_pushnumber(L, x);
        if (lua_pcall(L, 1, 1, 0) != 0) {
            st.SkipWithError(lua_tostring(L, -1));
            break;
        }
        x = lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    benchmark::DoNotOptimize(x);
    lua_close(L);
}
BENCHMARK(BM_LuaFromNative_RawApi);

void BM_LuaFromNative_Brevin(benchmark::State& st) {
    brevin::State state;
    lua_State* L = state.L();
    luaL_loadstring(L, kAddOne);
    lua_call(L, 0, 1);
    brevin::LuaFunction f = brevin::LuaFunction::FromStack(L, -1);
    lua_pop(L, 1);
    double x = 0;
    for (auto _ : st) x = f.Call<double>(x);
    benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_LuaFromNative_Brevin);

}  // namespace

BENCHMARK_MAIN();
