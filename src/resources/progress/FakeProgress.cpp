#include "resources/progress/FakeProgress.h"

void FakeProgress::SetParams(float step, float max, float speedRate) {
    frameStep = step;
    maxValue = max;
    leftSpeedRate = speedRate;
}

void FakeProgress::SetProgress(float value) {
    if (value > 1.0f) value = 1.0f;
    if (value >= 0.0f) realProgress = value;
}

void FakeProgress::FixedUpdate() {
    if (progress > maxValue) {
        progress = maxValue;
    } else {
        progress += realProgress > 1.0f ? frameStep * leftSpeedRate : frameStep;
    }
}

void FakeProgress::Dispose() {
    progress = 0.0f;
    realProgress = 0.0f;
}
