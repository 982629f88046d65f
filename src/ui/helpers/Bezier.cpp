/*
 * Evaluates Bezier curves in two ways: from cached polynomial coefficients, or directly from
 * weighted sums of the points.
 */
#include "ui/helpers/Bezier.h"

// With the handles made absolute as p0 + p1 and p3 + p2, these are the coefficients of A t^3 + B
// t^2 + C t + p0. For x values 0, 1, -1, 4 they give C = 3, B = 3 and A = -2, so t = 1 yields -2 +
// 3 + 3 = 4, the end point.
void Bezier::SetConstant() {
    Cx = 3.0f * p1.x;
    Bx = 3.0f * (p3.x + p2.x - (p0.x + p1.x)) - Cx;
    Ax = p3.x - p0.x - Cx - Bx;
    Cy = 3.0f * p1.y;
    By = 3.0f * (p3.y + p2.y - (p0.y + p1.y)) - Cy;
    Ay = p3.y - p0.y - Cy - By;
    Cz = 3.0f * p1.z;
    Bz = 3.0f * (p3.z + p2.z - (p0.z + p1.z)) - Cz;
    Az = p3.z - p0.z - Cz - Bz;
}

engine::Vector3 Bezier::GetPointAtTime(float t) {
    // The points are public and can change without notice, so they are compared with the copies
    // from the last computation; cached_ forces the first one.
    if (!cached_ || !(b0 == p0) || !(b1 == p1) || !(b2 == p2) || !(b3 == p3)) {
        SetConstant();
        b0 = p0;
        b1 = p1;
        b2 = p2;
        b3 = p3;
        cached_ = true;
    }
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {Ax * t3 + Bx * t2 + Cx * t + p0.x, Ay * t3 + By * t2 + Cy * t + p0.y,
            Az * t3 + Bz * t2 + Cz * t + p0.z};
}

engine::Vector3 Bezier::GetPointAtTime2(float t) const {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

engine::Vector3 Bezier::BezierCurve(engine::Vector3 a, engine::Vector3 b, float t) {
    return a * (1.0f - t) + b * t;
}

engine::Vector3 Bezier::BezierCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t) {
    const float u = 1.0f - t;
    return a * (u * u) + b * (2.0f * u * t) + c * (t * t);
}

engine::Vector3 Bezier::BezierCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                    engine::Vector3 d, float t) {
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}
