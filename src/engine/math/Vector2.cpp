/*
 * Computes vector length with a square root and derives unit vectors and distances from it.
 */
#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

float Vector2::magnitude() const {
    return std::sqrt(x * x + y * y);
}

Vector2 Vector2::normalized() const {
    float m = magnitude();
    // Lengths up to 1e-5 give the zero vector, so nothing is divided by zero.
    return m > 1e-5f ? *this / m : zero();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

}  // namespace engine
