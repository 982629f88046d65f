// One frame of 1,000 scene objects, each with a Lua behaviour component whose
// table has an Update, against a bare LuaJIT loop calling 1,000 Lua functions
// from C (lua_rawgeti + lua_pcall), in the same run. Figures in docs/PERFORMANCE.md.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "brevin/core/state/State.h"
#include "brevin/engine/EngineLua.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/LuaComponentsLua.h"
#include "frame/lua/LuaManager.h"
#include "frame/lua/behaviour/LuaBehaviour.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/startup/HostConfig.h"
#include "frame/startup/HostLua.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

namespace {

constexpr int kObjects = 1000;

const char kMover[] = R"lua(
Mover = {}
Mover.__index = Mover
function Mover.New() return setmetatable({n = 0}, Mover) end
function Mover:Update() self.n = self.n + 1 end
)lua";

// The world: "root" with the Lua manager, and kObjects bound behaviours.
struct World {
    testsupport::AppFolders folders;
    testsupport::TempFolder scripts;
    testsupport::SteppedPlayer player;

    World() {
        scripts.Write("bench/Mover.lua", kMover);
        DravikGame::HostConfig host;
        host.bindings = [](brevin::State& s) {
            brevin::RegisterEngine(s);
            RegisterManagerBasesLua(s);
            RegisterLuaComponentsLua(s);
        };
        host.scriptFolder = scripts.path();
        DravikGame::HostConfig::Install(std::move(host));
        engine::GameObject::Create("root");
        DravikGame::SingleT<DravikGame::AppFacade>::Instance().AddManager<LuaManager>("LuaManager");
        DravikGame::SingleT<DravikGame::AppFacade>::Instance()
            .GetManager<LuaManager>("LuaManager")
            ->InitStart();
        for (int i = 0; i < kObjects; ++i) {
            auto* go = engine::GameObject::Create("mover" + std::to_string(i));
            go->SetActive(false);
            go->AddComponent<DravikGame::LuaBehaviour>()->_luaScriptName = "bench/Mover";
            go->SetActive(true);
        }
        player.Step(0.02);  // the Starts
    }
    ~World() { DravikGame::HostConfig::Reset(); }
};

// A whole frame at 60 frames per second (a fixed step in five of six frames).
void BM_FrameOf1000LuaBehaviours(benchmark::State& st) {
    World world;
    for (auto _ : st) world.player.Step(1.0 / 60.0);
    st.SetItemsProcessed(st.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf1000LuaBehaviours)->Unit(benchmark::kMicrosecond);

// The Update phase alone: every behaviour's Update, as the frame runs it.
void BM_UpdatePhaseOf1000LuaBehaviours(benchmark::State& st) {
    World world;
    for (auto _ : st) world.player.scene().CallUpdate();
    st.SetItemsProcessed(st.iterations() * kObjects);
}
BENCHMARK(BM_UpdatePhaseOf1000LuaBehaviours)->Unit(benchmark::kMicrosecond);

// The engine's share: the same frame with 1,000 behaviours that do nothing.
struct Idle : engine::Behaviour {
    void Update() override { benchmark::ClobberMemory(); }
};
void BM_FrameOf1000IdleBehaviours(benchmark::State& st) {
    testsupport::SteppedPlayer player;
    for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    player.Step(0.02);
    for (auto _ : st) player.Step(1.0 / 60.0);
    st.SetItemsProcessed(st.iterations() * kObjects);
}
BENCHMARK(BM_FrameOf1000IdleBehaviours)->Unit(benchmark::kMicrosecond);

// The floor: 1,000 Lua functions with the same body, called from C.
void BM_Bare1000LuaCalls(benchmark::State& st) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    luaL_dostring(L, "function Make() local self = {n = 0} return function() self.n = self.n + 1 end end");
    std::vector<int> refs;
    for (int i = 0; i < kObjects; ++i) {
        lua_getglobal(L, "Make");
        lua_call(L, 0, 1);
        refs.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
    }
    for (auto _ : st) {
        for (int ref : refs) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
            if (lua_pcall(L, 0, 0, 0) != 0) {
                st.SkipWithError(lua_tostring(L, -1));
                break;
            }
        }
    }
    st.SetItemsProcessed(st.iterations() * kObjects);
    lua_close(L);
}
BENCHMARK(BM_Bare1000LuaCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
