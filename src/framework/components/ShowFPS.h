#pragma once
// A frame-rate counter over real time: every f_UpdateInterval seconds f_Fps
// becomes the frames counted divided by the real time they took. Draws
// nothing; scripts read and set its fields.

#include <string>

#include "engine/scene/Behaviour.h"

class ShowFPS : public engine::Behaviour {
public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0.0f;
    int i_Frames = 0;
    float f_Fps = 0.0f;
    bool show = false;
    std::string f_Ver;

protected:
    void Start() override;
    void Update() override;
};
