/*
 * Run stores the start time, and Step works out the progress from the real clock rather than by
 * adding up steps, so uneven frames do not stretch the playback.
 */
#include "ui/pointer/ButtonScale.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void ButtonScale::Run() {
    running = true;
    startTime = engine::Time::realtimeSinceStartup();
    Step();
}

void ButtonScale::Reset() {
    SetScale(fadeScale.Evaluate(0.0f));
}

void ButtonScale::OnEnable() {
    if (autoEnableRun) Run();
}

void ButtonScale::OnDisable() {
    if (autoDisableReset) Reset();
}

void ButtonScale::FixedUpdate() {
    if (running) Step();
}

void ButtonScale::Update() {
    if (running && engine::Time::timeScale() == 0.0f) Step();
}

void ButtonScale::Step() {
    // A fadeDuration of 0 gives infinity or, for 0/0, NaN; both fail t < 1, so the curve ends at
    // once.
    const float t = (engine::Time::realtimeSinceStartup() - startTime) / fadeDuration;
    if (t < 1.0f) {
        SetScale(fadeScale.Evaluate(t));
    } else {
        SetScale(fadeScale.Evaluate(1.0f));
        running = false;
    }
}

void ButtonScale::SetScale(float s) {
    transform()->set_localScale({s, s, s});
}
