#include "ui/anim/ParticleSystemScaleUtil.h"

#include "brevin/core/state/State.h"
#include "engine/scene/GameObject.h"
#include "frame/util/Util.h"

void ParticleSystemScaleUtil::Start() {
    // Removed first, so a failing script call still leaves it done.
    engine::Object::Destroy(this);
    if (brevin::State* state = Util::LuaState())
        Util::CallMethod("ParticleScalerUtil", "SetScale", {brevin::Value::Of(state->L(), gameObject())});
}
