#include "player/LuaBindings.h"

#include "brevin/EngineGraphicsLua.h"
#include "brevin/EngineLua.h"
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
    {"settings and utilities", &RegisterUtilLua},
    {"socket", &RegisterSocketLua},
    {"app host", &RegisterHostLua},
};
}  // namespace

std::span<const LuaBindingArea> LuaBindingAreas() {
    return kAreas;
}

void RegisterLuaBindings(brevin::State& state) {
    for (const LuaBindingArea& area : kAreas) area.Register(state);
}
