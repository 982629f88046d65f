/*
 * Converts float colours to bytes by rounding, and blends byte colours by truncating, one channel
 * at a time.
 */
#include "engine/ui/mesh/UIVertex.h"

#include "engine/math/Convert.h"

namespace engine {

namespace {
std::uint8_t Channel(float v) {
    const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return convert::RoundToInt<std::uint8_t>(clamped * 255.0f);
}
}  // namespace

Color32 ToColor32(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

namespace {
// The difference b - a is computed as int, so falling channels work: a 200, b 100, t 0.5 gives 200
// - 50 = 150.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return convert::ToByte(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
}  // namespace

Color32 LerpUnclamped(Color32 a, Color32 b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

Color32 Lerp(Color32 a, Color32 b, float t) {
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return LerpUnclamped(a, b, t);
}

}  // namespace engine
