#pragma once
// Plays a legacy clip of its object's animation by name.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class PlayAnim : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Transform> GridNode;  // carried by templates, unused

    void Play(const std::string& name);
    void Stop();
};
