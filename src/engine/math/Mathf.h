#pragma once
// Float helpers of the engine's maths.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    // Whether two floats are equal but for rounding: their difference is below
    // a millionth of the larger magnitude, or below a few smallest normals near
    // zero. NaN is equal to nothing; infinities equal only themselves.
    static bool Approximately(float a, float b) {
        if (a == b) return true;
        const float tolerance =
            std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::min());
        return std::fabs(b - a) < tolerance;
    }
};

}  // namespace engine
