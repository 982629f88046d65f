/*
 * Stores two floats and does arithmetic on them by value. The binary operators return new vectors,
 * and the compound assignments are built on them.
 */
#pragma once
// A 2D vector of floats: UI positions, sizes, anchors and pivots. Plain value type.

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    float magnitude() const;
    Vector2 normalized() const;
    // Clamps t to [0, 1], so the result stays between the ends: from {0, 0} to {10, 20}, t = 1.5
    // gives {10, 20}.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Does not check s; normalized() tests the length before it divides.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Exact comparison; use the tests' near-equality where rounding matters.
    constexpr bool operator==(const Vector2&) const = default;
};

// Lets the scalar stand on the left, with the same result as v * s.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine
