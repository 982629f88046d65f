/*
 * Computes 3D length and derives unit vectors and distances from it.
 */
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine {

float Vector3::magnitude() const {
    return std::sqrt(x * x + y * y + z * z);
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    // Limits t to [0, 1], so t = -2 returns a and t = 3 blends fully to b.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

}  // namespace engine
