#include "player/LuaBindings.h"

#include <exception>
#include <string>

#include "brevin/EngineGraphicsLua.h"
#include "brevin/EngineLua.h"
#include "engine/core/Debug.h"
#include "frame/HostLua.h"
#include "frame/SocketLua.h"
#include "frame/UtilLua.h"
#include "framework/FrameworkLua.h"
#include "framework/ValuesLua.h"

namespace {
constexpr LuaBindingArea kAreas[] = {
    {"engine", &brevin::RegisterEngine},
    {"engine graphics", &brevin::RegisterEngineGraphics},
    {"framework values", &Ostrel::Framework::RegisterValuesLua},
    {"framework", &RegisterFrameworkLua},
    {"manager bases", &RegisterManagerBasesLua},
    {"settings and utilities", &RegisterUtilLua},
    {"socket", &RegisterSocketLua},
    {"app host", &RegisterHostLua},
};
}  // namespace

std::span<const LuaBindingArea> LuaBindingAreas() {
    return kAreas;
}

void RegisterLuaBindings(brevin::State& state) {
    // One failing area is reported and the others are still bound.
    for (const LuaBindingArea& area : kAreas) {
        try {
            area.Register(state);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Lua bindings of ") + area.name + " failed: " + e.what());
        }
    }
}
