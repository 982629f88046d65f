#pragma once
// Forwards an animation event to Lua: the key "Module.Function" calls that
// function of that module with the animator; a key without a point calls
// nothing, and parts after the second are ignored.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class AnimationEvents : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;

    void Event(std::string_view key);
};
