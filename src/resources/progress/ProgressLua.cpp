#include "resources/progress/ProgressLua.h"

#include "brevin/core/binder/Class.h"
#include "resources/progress/IProgress.h"
#include "resources/progress/ProgressFactory.h"
#include "resources/progress/ValueFollowProgress.h"

void RegisterProgressLua(brevin::State& state) {
    brevin::Class<App::ProgressFactory>(state, "App", "ProgressFactory");
    brevin::Class<App::IProgress>(state, "App", "IProgress");
    brevin::Class<ValueFollowProgress, App::IProgress>(state, "", "ValueFollowProgress");
}
