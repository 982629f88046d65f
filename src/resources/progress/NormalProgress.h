#pragma once
// A progress shown exactly as set.

#include "resources/progress/IProgress.h"

class NormalProgress : public App::IProgress {
public:
    float progress = 0.0f;

    float GetProgress() override { return progress; }
    // Values above 1 count as 1; negative values and not-a-number are ignored.
    void SetProgress(float value) override;
    void FixedUpdate() override {}
    void Dispose() override { progress = 0.0f; }
};
