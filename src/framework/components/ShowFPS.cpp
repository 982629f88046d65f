/*
 * Start sets the measuring point, and Update counts frames from it until the interval has passed,
 * then begins a new window.
 */
#include "framework/components/ShowFPS.h"

#include "engine/time/Time.h"

void ShowFPS::Start() {
    f_LastInterval = engine::Time::realtimeSinceStartup();
    i_Frames = 0;
}

void ShowFPS::Update() {
    ++i_Frames;
    const float now = engine::Time::realtimeSinceStartup();
    if (now > f_LastInterval + f_UpdateInterval) {
        // 30 frames in 0.6 seconds give 50.0; the fraction is kept.
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}
