/*
 * Exposes the progress factory and the progress interface to Lua as types in the App namespace.
 */
#include "resources/ProgressLua.h"

#include "brevin/Class.h"
#include "resources/IProgress.h"
#include "resources/ProgressFactory.h"

void RegisterProgressLua(brevin::State& state) {
    brevin::Class<App::ProgressFactory>(state, "App", "ProgressFactory");
    brevin::Class<App::IProgress>(state, "App", "IProgress");
}
