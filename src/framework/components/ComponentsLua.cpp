/*
 * Binds ShowFPS through pointers to its public fields, so a script's write changes the component
 * directly. Its working state, f_LastInterval and i_Frames, is not exposed.
 */
#include "framework/components/ComponentsLua.h"

#include "brevin/core/binder/Class.h"
#include "engine/scene/Behaviour.h"
#include "framework/components/ShowFPS.h"

namespace Ostrel::Framework {

void RegisterComponentsLua(brevin::State& state) {
    brevin::Class<ShowFPS, engine::Behaviour>(state, "", "ShowFPS")
        .Property("f_UpdateInterval", &ShowFPS::f_UpdateInterval)
        .Property("f_Fps", &ShowFPS::f_Fps)
        .Property("show", &ShowFPS::show)
        .Property("f_Ver", &ShowFPS::f_Ver);
}

}  // namespace Ostrel::Framework
