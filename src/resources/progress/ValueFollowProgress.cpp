#include "resources/progress/ValueFollowProgress.h"

#include <algorithm>

void ValueFollowProgress::SetProgress(float value) {
    if (value > 1.0f) value = 1.0f;
    if (value >= 0.0f && value > realProgress) realProgress = value;
}

void ValueFollowProgress::FixedUpdate() {
    if (progress < realProgress) progress = std::min(progress + frameStep, realProgress);
}

void ValueFollowProgress::Dispose() {
    progress = 0.0f;
    realProgress = 0.0f;
}
