/*
 * Turns a normalized time into eased progress with closed-form curves, and maps ease numbers to
 * names and back. Evaluate settles both ends first, so its formulas see only values strictly
 * between 0 and 1 (or NaN). The power and bounce families share small helpers, with In and InOut
 * bounce built by mirroring OutBounce. The name table and the number check both rely on the order
 * of the Ease enumerators.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// A larger value makes the Back curves dip further below 0 and rise further above 1.
constexpr float kBack = 1.70158f;

// Four parabolas of equal curvature that meet at height 1. Since d * d equals n, the first arc
// reaches exactly 1 at t = 1/d, where the next takes over.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Centres t on the arc's lowest point: t = 1.5/d gives 0.75, and both edges, 0.5/d away,
        // give 0.25 + 0.75 = 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPow(float t, float p) {
    return std::pow(t, p);
}
float OutPow(float t, float p) {
    return 1.0f - std::pow(1.0f - t, p);
}
// The factor 2^(p-1) makes the halves meet at 0.5: for p = 3 and t = 0.5, 4 * 0.125 = 0.5.
float InOutPow(float t, float p) {
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // Gives exact end values, which some formulas miss (InExpo would give 2^-10 at 0), and keeps
    // the square roots of the Circ curves away from negative arguments.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
        // Custom has no formula here. Tween::EasedAt calls the given function itself and gets here
        // only when that function is empty, so progress is then linear.
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            // At t = 1 the sine's argument is -0.75 * 2pi/3 = -pi/2, so the product ends at
            // exactly 1.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Ease::InOutElastic: {
            // At t = 0.5 the argument is -1.125 * c = -pi/2, so both halves give 0.5.
            const float c = 2.0f * kPi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                       : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f +
                             1.0f;
        }
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float c = kBack * 1.525f;
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) /
                             2.0f;
        }
        case Ease::InBounce:
            // Mirrors both time and value of OutBounce.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

namespace {
// Indexed by enumerator value, so the order must match Ease. An ease added before Custom raises
// kEaseCount; without its string here the last entry would be null.
const char* const kEaseNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};
}  // namespace

const char* EaseName(int number) {
    return number >= 0 && number < kEaseCount ? kEaseNames[number] : nullptr;
}

Ease EaseFromNumber(double number) {
    // The range is checked while the number is still a double, because converting NaN or an
    // out-of-range value to int is undefined. 2.0 gives OutSine; 2.5 falls through to the default.
    if (number >= 0.0 && number < kEaseCount && number == std::floor(number))
        return static_cast<Ease>(static_cast<int>(number));
    Debug::LogWarning("Ease: " + std::to_string(number) + " names no ease; the default ease " +
                      kEaseNames[static_cast<int>(kDefaultEase)] + " is used");
    return kDefaultEase;
}

}  // namespace engine
