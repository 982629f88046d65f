#pragma once
// A cubic Bezier curve of a start, a start handle, an end handle and an end,
// the handles relative to their end points. GetPointAtTime uses the power
// form, recomputing its coefficients whenever a point changed;
// GetPointAtTime2 is the Bernstein form that takes the handles as absolute
// points. BezierCurve interpolates 2, 3 or 4 absolute points. Nothing in the
// app uses it.

#include "engine/math/Vector3.h"

class Bezier {
public:
    Bezier() = default;
    Bezier(engine::Vector3 v0, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3)
        : p0(v0), p1(v1), p2(v2), p3(v3) {}

    engine::Vector3 p0, p1, p2, p3;
    float ti = 0.0f;

    engine::Vector3 GetPointAtTime(float t);
    engine::Vector3 GetPointAtTime2(float t) const;

    static engine::Vector3 BezierCurve(engine::Vector3 a, engine::Vector3 b, float t);
    static engine::Vector3 BezierCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
    static engine::Vector3 BezierCurve(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                       engine::Vector3 d, float t);

private:
    void SetConstant();
    bool cached_ = false;
    engine::Vector3 b0, b1, b2, b3;
    float Ax = 0, Ay = 0, Az = 0, Bx = 0, By = 0, Bz = 0, Cx = 0, Cy = 0, Cz = 0;
};
