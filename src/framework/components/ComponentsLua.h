#pragma once
// Lua bindings of the framework's small components: the global class ShowFPS
// (a Behaviour) with its read-write fields f_UpdateInterval, f_Fps, show and
// f_Ver. Needs brevin::RegisterEngine first (its base classes).

namespace brevin {
class State;
}

namespace Ostrel::Framework {

void RegisterComponentsLua(brevin::State& state);

}  // namespace Ostrel::Framework
