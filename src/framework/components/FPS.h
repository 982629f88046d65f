#pragma once
// A frame-rate label: every `interaltime` seconds of real time `fps` becomes
// the frames counted divided by the time they took (truncated); the label is
// green above 24 frames per second and red otherwise. Its GUI step draws
// "fps:" + fps in `rect`.

#include "engine/app/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Ostrel::Framework {

class FPS : public engine::Behaviour {
public:
    int framecount = 0;
    float lasttime = 0.0f;
    float interaltime = 0.5f;
    int fps = 0;
    engine::GUIStyle style;
    engine::Rect rect{5.0f, 5.0f, 1.0f, 10.0f};

    // The immediate-mode GUI step.
    void OnGUI();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Ostrel::Framework
