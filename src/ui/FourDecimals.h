#pragma once
// The widgets' rounding of positions and offsets to four decimals: value x
// 10000 to the nearest integer (halves to even), times 0.0001, all in float.
// Through a 32-bit integer the product would overflow past 214,748 units.

#include <cmath>

namespace DravikGame {

inline float FourDecimals(float value) {
    return std::nearbyint(value * 10000.0f) * 0.0001f;
}

}  // namespace DravikGame
