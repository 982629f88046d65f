#pragma once
// A progress that creeps forward on its own, whatever its real value: it climbs
// by `frameStep` per step until it passes `maxValue`, then alternates between
// `maxValue` and `maxValue` + `frameStep`. With the defaults it never reaches 1.

#include "resources/progress/IProgress.h"

class FakeProgress : public App::IProgress {
public:
    float progress = 0.0f;
    float realProgress = 0.0f;
    float frameStep = 0.01f;
    // Scales the step while the real value is above 1, which SetProgress never
    // allows; kept for the scripts that set it.
    float leftSpeedRate = 1.0f;
    float maxValue = 0.95f;

    void SetParams(float step, float max, float speedRate);

    float GetProgress() override { return progress; }
    // Values above 1 count as 1; negative values and not-a-number are ignored.
    void SetProgress(float value) override;
    void FixedUpdate() override;
    void Dispose() override;
};
