/*
 * Checks rotation arithmetic and the small value types on fixed inputs. Euler angles are turned
 * into quaternions and back, and the results are compared as rotations, because several angle
 * triples can describe one turn. The remaining tests pin the order of axis turns and the edge
 * behaviour of interpolation, normalizing and rectangle bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Same rotation: q and -q are the same turn.
bool SameRotation(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is 1 when they are equal and -1 when one is the
    // negative of the other, so its absolute value is compared with 1. Inputs of another length
    // would give a wrong answer.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1.0f) < 1e-5f;
}

TEST(Math, EulerAnglesRoundTripIncludingStraightUpAndDown) {
    // At an x angle of 90 or -90 the y and z turns share one axis, so the angles read back may
    // differ from those given.
    const Vector3 cases[] = {{0, 0, 0},    {30, 45, 60},    {0, 0, 270}, {-30, 200, 10}, {90, 30, 0},
                             {-90, 0, 45}, {89.9f, 10, 20}, {180, 0, 0}, {0, 360, 720}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << e.x << "," << e.y << "," << e.z;
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
    // Plain angles come back as given (normalized to 0..360).
    Vector3 e = Quaternion::Euler(10, 20, -30).eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 330, 1e-3);
}

TEST(Math, RotationAppliesZThenXThenY) {
    Vector3 v = Quaternion::Euler(0, 90, 0) * Vector3(1, 0, 0);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.z, -1, 1e-6);
    Quaternion q = Quaternion::Euler(90, 0, 90);
    Vector3 w = q * Vector3(1, 0, 0);  // z turn: (0,1,0); then x turn: (0,0,1)
    EXPECT_NEAR(w.x, 0, 1e-6);
    EXPECT_NEAR(w.y, 0, 1e-6);
    EXPECT_NEAR(w.z, 1, 1e-6);
    // No axis is no turn, and still a unit quaternion.
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
    Quaternion inv = Quaternion::Inverse(q);
    Vector3 back = inv * w;
    EXPECT_NEAR(back.x, 1, 1e-6);
    EXPECT_TRUE(SameRotation(q * inv, Quaternion::identity()));
}

TEST(Math, SmallValueHelpers) {
    // The factor is clamped: 2.0 gives the end point (10, 20), not (20, 40).
    EXPECT_EQ(engine::Vector2::Lerp({0, 0}, {10, 20}, 2.0f), engine::Vector2(10, 20));
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(engine::Color::Lerp(engine::Color::black(), engine::Color::white(), 0.5f),
              engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    engine::Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The lower edges belong to the rectangle, the upper ones do not: x = 10 is already outside
    // 0..10.
    EXPECT_FALSE(r.Contains({10, 2}));
    // A negative size extends backwards from the corner, so this one covers x 0..10 and y 0..5.
    EXPECT_TRUE(engine::Rect(10, 5, -10, -5).Contains({5, 2}));
    EXPECT_EQ(r.center(), engine::Vector2(5, 2.5f));
}

}  // namespace
