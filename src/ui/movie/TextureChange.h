#pragma once
// Puts a texture from a bundle on an object's renderer material.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class TextureChange : public engine::Behaviour {
public:
    // Without the texture: the log line " abName is null " + name, and nothing changes.
    void ChangeTexByLoad(engine::GameObject* go, const std::string& abName, const std::string& name);
};
