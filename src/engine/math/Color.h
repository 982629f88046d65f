/*
 * Defines a colour as four floats, with named constants and a blend. The constructors store
 * channels as given, without clamping them.
 */
#pragma once
// An RGBA colour with float channels in 0..1. Plain value type.

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so Color() equals black().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Differs from black() only in alpha.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    // Not the same as "yellow" in ColorUtility, which has full green and no blue.
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }

    // Channel-wise interpolation, t clamped to 0..1.
    static Color Lerp(Color x, Color y, float t);

    // Exact float comparison, so a computed channel that is off by rounding compares unequal.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
