#pragma once
// The framework's Lua bindings: Ostrel.Framework.FrameUtil (a static library)
// and the global class Timer. The closed singletons of the system's managers
// are bound next to their classes with RegisterSingleT.

#include <string_view>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/State.h"

void RegisterFrameworkLua(brevin::State& state);

// Binds the closed singleton Base<T> (Ostrel::Framework::SingleT or
// DravikGame::SingleT) as the global class `name` (for example
// "SingleT_App_LoaderFactory") with New and the read-only field Instance.
// T itself must be bound for Instance to reach scripts.
template <class T, template <class> class Base>
void RegisterSingleT(brevin::State& state, std::string_view name) {
    brevin::Class<Base<T>>(state, "", name).template Ctor<>().StaticProperty("Instance", []() -> T* {
        return &Base<T>::Instance();
    });
}
