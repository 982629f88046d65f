#pragma once
// Checked numeric conversions. Every float or double that Lua, a template or
// arithmetic can make NaN or out of range reaches an integer (or a colour byte)
// through these: NaN gives 0, a value out of range saturates at the target's
// limits. A bare cast of such a value is undefined behaviour.
//
// Rounding to nearest is half to even (2.5 -> 2, 3.5 -> 4), as the engine's
// RoundToInt does. Truncation (`ToInt`) goes toward zero, as a cast would.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine::convert {

// `value` truncated toward zero into I; NaN gives 0, out of range saturates.
template <class I, class F>
constexpr I Saturate(F value) {
    static_assert(std::is_integral_v<I> && std::is_floating_point_v<F>);
    if (value != value) return I{0};
    // The limits as F: the largest is rounded up to a power of two for wide
    // types, so compare with >= against the exclusive upper bound.
    constexpr F low = static_cast<F>(std::numeric_limits<I>::min());
    constexpr F highExclusive = static_cast<F>(std::numeric_limits<I>::max() / 2 + 1) * F(2);
    if (value <= low) return std::numeric_limits<I>::min();
    if (value >= highExclusive) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

template <class F>
constexpr int ToInt(F value) {
    return Saturate<int>(value);
}

template <class F>
constexpr std::int64_t ToInt64(F value) {
    return Saturate<std::int64_t>(value);
}

// Nearest integer, halves to even.
template <class I = int, class F>
I RoundToInt(F value) {
    if (value != value) return I{0};
    return Saturate<I>(std::nearbyint(value));
}

template <class I = int, class F>
I FloorToInt(F value) {
    return Saturate<I>(std::floor(value));
}

template <class I = int, class F>
I CeilToInt(F value) {
    return Saturate<I>(std::ceil(value));
}

// A 0..1 colour channel as a byte: the channel times 255, truncated, clamped to
// 0..255 (NaN gives 0).
inline std::uint8_t ToColorByte(float channel) {
    const float scaled = channel * 255.0f;
    if (scaled != scaled || scaled <= 0.0f) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<std::uint8_t>(scaled);
}

// A float or double saturated to a byte, truncated toward zero.
template <class F>
constexpr std::uint8_t ToByte(F value) {
    return Saturate<std::uint8_t>(value);
}

}  // namespace engine::convert
