/*
 * Keeps one table of binding areas and applies it to a Lua state, top to bottom. LuaBindingAreas
 * exposes the same table, so a caller walking it sees exactly what RegisterLuaBindings binds.
 */
#include "player/LuaBindings.h"

#include <exception>
#include <string>

#include "brevin/engine/EngineGraphicsLua.h"
#include "brevin/engine/EngineLua.h"
#include "brevin/engine/EngineUiLua.h"
#include "engine/core/Debug.h"
#include "frame/lua/LuaComponentsLua.h"
#include "frame/startup/HostLua.h"
#include "frame/net/SocketLua.h"
#include "frame/util/UtilLua.h"
#include "framework/core/FrameworkLua.h"
#include "framework/values/ValuesLua.h"
#include "ui/UiPartsLua.h"

namespace {
// To add an area, add a row; the name serves the error message below.
constexpr LuaBindingArea kAreas[] = {
    {"engine", &brevin::RegisterEngine},
    {"engine graphics", &brevin::RegisterEngineGraphics},
    {"engine ui", &brevin::RegisterEngineUi},
    {"framework values", &Ostrel::Framework::RegisterValuesLua},
    {"framework", &RegisterFrameworkLua},
    {"manager bases", &RegisterManagerBasesLua},
    {"settings and utilities", &RegisterUtilLua},
    {"socket", &RegisterSocketLua},
    {"app host", &RegisterHostLua},
    {"ui parts", &RegisterUiPartsLua},
    {"lua components", &RegisterLuaComponentsLua},
};
}  // namespace

std::span<const LuaBindingArea> LuaBindingAreas() {
    // The span refers to static storage, so it stays valid for the whole run.
    return kAreas;
}

void RegisterLuaBindings(brevin::State& state) {
    // One failing area is reported and the others are still bound.
    for (const LuaBindingArea& area : kAreas) {
        // The try sits inside the loop so that the next area still gets its turn. What a failing
        // area bound before it threw is not undone here.
        try {
            area.Register(state);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Lua bindings of ") + area.name + " failed: " + e.what());
        }
    }
}
