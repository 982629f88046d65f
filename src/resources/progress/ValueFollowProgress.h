#pragma once
// A progress that follows its target at a fixed speed per step. The target
// never goes back.

#include "resources/progress/IProgress.h"

class ValueFollowProgress : public App::IProgress {
public:
    float progress = 0.0f;
    float realProgress = 0.0f;
    float frameStep = 0.01f;

    void SetParams(float step) { frameStep = step; }

    float GetProgress() override { return progress; }
    // Values above 1 count as 1; a value below the current target, a negative
    // value and not-a-number are ignored.
    void SetProgress(float value) override;
    void FixedUpdate() override;
    void Dispose() override;
};
