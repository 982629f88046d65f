#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

float NormalizeDegrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) r += 360.0;
    if (r >= 360.0 - 1e-4) r = 0.0;
    return static_cast<float>(r);
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();  // no axis: no turn (and a unit quaternion)
    double half = degrees * kDegToRad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n <= 0.0f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of q = Y * X * Z: m12 = -sin x, m10 = cos x sin z,
    // m11 = cos x cos z, m02 = sin y cos x, m22 = cos y cos x.
    double qx = x, qy = y, qz = z, qw = w;
    double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n <= 0.0) return Vector3::zero();
    double s2 = 2.0 / n;
    double m12 = s2 * (qy * qz - qw * qx);
    double m10 = s2 * (qx * qy + qw * qz);
    double m11 = 1.0 - s2 * (qx * qx + qz * qz);
    double cx = std::sqrt(m10 * m10 + m11 * m11);
    double ex = std::atan2(-m12, cx);
    double ey, ez;
    if (cx > 1e-3) {
        double m02 = s2 * (qx * qz + qw * qy);
        double m22 = 1.0 - s2 * (qx * qx + qy * qy);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking (almost) straight up or down: the y and z turns coincide; put it all in y.
        double m20 = s2 * (qx * qz - qw * qy);
        double m00 = 1.0 - s2 * (qy * qy + qz * qz);
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {NormalizeDegrees(ex * kRadToDeg), NormalizeDegrees(ey * kRadToDeg),
            NormalizeDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    float cosHalf = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosHalf < 0.0f) {
        b = Quaternion(-b.x, -b.y, -b.z, -b.w);
        cosHalf = -cosHalf;
    }
    float wa = 1.0f - t;
    float wb = t;
    if (cosHalf < 0.9995f) {
        const float angle = std::acos(cosHalf);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quaternion r(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w);
    const float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return n > 0.0f ? Quaternion(r.x / n, r.y / n, r.z / n, r.w / n) : identity();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const float fm = forward.magnitude();
    if (!(fm > 1e-6f)) return identity();
    const Vector3 f = forward / fm;
    Vector3 r = Vector3::Cross(upwards, f);
    if (!(r.magnitude() > 1e-6f)) {
        // Looking straight along the up axis: any right-angled up will do.
        r = Vector3::Cross(std::fabs(f.z) < 0.9f ? Vector3::forward() : Vector3::right(), f);
    }
    r = r / r.magnitude();
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation matrix with columns r, u, f as a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

}  // namespace engine
