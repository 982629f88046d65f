#pragma once
// Easing curves: a normalized time 0..1 to a progress (0 at the start, 1 at
// the end; Back and Elastic overshoot).

#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom  // a curve given as a function
};

float Evaluate(Ease ease, float t);

// The ease every tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The number of named eases (Custom excluded); their numbers are 0 .. kEaseCount - 1.
inline constexpr int kEaseCount = static_cast<int>(Ease::Custom);
// "Linear", "InSine", ... for 0 .. kEaseCount - 1; null otherwise.
const char* EaseName(int number);
// The ease of a number as scripts pass it. A number that names no ease (fractions, Custom,
// anything out of range, NaN) gives kDefaultEase and a warning in the log.
Ease EaseFromNumber(double number);

using EaseFunction = std::function<float(float)>;

}  // namespace engine
