/*
 * Counts frames in Update, turns the count into a rate once per interval, and draws the last
 * result in OnGUI.
 */
#include "framework/components/FPS.h"

#include <string>

#include "engine/app/GUI.h"
#include "engine/time/Time.h"

namespace Ostrel::Framework {

void FPS::Awake() {
    style.fontSize = 18;
    style.alignment = engine::TextAnchor::MiddleLeft;
    framecount = 0;
    lasttime = engine::Time::realtimeSinceStartup();
}

void FPS::Update() {
    ++framecount;
    const float now = engine::Time::realtimeSinceStartup();
    if (now > lasttime + interaltime) {
        // For example, 15 frames in 0.6 seconds give 25, shown green; 12 in 0.5 would give 24,
        // shown red. The strict comparison above keeps the divisor positive for a non-negative
        // interval.
        fps = static_cast<int>(static_cast<float>(framecount) / (now - lasttime));
        framecount = 0;
        lasttime = now;
    }
    style.normal.textColor = fps > 24 ? engine::Color::green() : engine::Color::red();
}

void FPS::OnGUI() {
    engine::GUI::Label(rect, "fps:" + std::to_string(fps), style);
}

}  // namespace Ostrel::Framework
