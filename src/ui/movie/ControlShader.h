#pragma once
// Gives its image a new copy of a template material with a random seed:
// every ChangeTex makes a copy `m` of `mat` with the float "_Random" a whole
// number from 1 to 99 and the texture "_MainTex", and puts it on the image.

#include <string>

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Behaviour.h"

class ControlShader : public engine::Behaviour {
public:
    engine::MaterialPtr mat;
    engine::MaterialPtr m;

    void ChangeTex(engine::Texture2DPtr texture);
    void ChangeTexByLoad(const std::string& abName, const std::string& name);
};
