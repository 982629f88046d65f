/*
 * Stores four floats and treats them alike in its arithmetic, so w is added, scaled and negated
 * like x, y and z. The blend is built from the operators.
 */
#pragma once
// A 4-component vector of floats (colours as vectors, mesh tangents). Plain value type.

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // Relies on the member defaults, which set w to 0 as well; changing a default would change
    // this value.
    static constexpr Vector4 zero() { return {}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float magnitude() const;
    // Unclamped linear blend.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Divides w too and does not check s for zero.
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}

}  // namespace engine
