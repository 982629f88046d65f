#include "resources/progress/NormalProgress.h"

void NormalProgress::SetProgress(float value) {
    if (value > 1.0f) value = 1.0f;
    if (value >= 0.0f) progress = value;
}
