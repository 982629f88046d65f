/*
 * Launches MoveCurve and MoveAround movers in a stepped world and checks their positions during
 * the flight and their state at its end. A test sets style, time and shape first and then calls
 * Launch, which starts the flight; on arrival the object switches itself off, which is what the
 * loops wait for. MoveAround also swings a child, "inner_bullet", around the flying object, so its
 * tests look at the child's local position. Random draws come from a scripted or seeded source
 * installed for the scope of a test, which keeps the results repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/ScriptedRandom.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/paths/MoveAround.h"
#include "ui/paths/MoveCurve.h"

namespace {

using DravikGame::AroundAxis;
using DravikGame::MoveAround;
using DravikGame::MoveCurve;
using engine::GameObject;
using engine::Vector3;

// The distance of p from the line through a and b.
float OffLine(Vector3 p, Vector3 a, Vector3 b) {
    // The cross product's length is the area of the parallelogram, and dividing by the base gives
    // the height. For a line from the origin to (3, 4, 0) and p = (3, 0, 0) that is 12 / 5 = 2.4.
    // The points a and b must differ, or the division is by zero.
    const Vector3 d = b - a;
    return Vector3::Cross(p - a, d).magnitude() / d.magnitude();
}

// The fields come from the template by name, and style 1 has to arrive as LineStyle::Bezier.
TEST(MoveCurve, ATemplateBulletFliesItsCurvedPathThroughTheRaisedSampleAndArrives) {
    testsupport::SteppedPlayer player;
    GameObject* go = testsupport::InstantiateFromBundle(R"({"name": "bullet", "components": [
        {"type": "Transform"},
        {"type": "MoveCurve", "fields": {"style": 1, "time": 1, "bezier_sample_count": 4, "use_bezier_mode": false,
                                         "sample_points": [{"x_percent": 0.5, "y_percent": 0.25}]}}]})");
    ASSERT_TRUE(go);
    auto* mover = go->GetComponent<MoveCurve>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->style, MoveCurve::LineStyle::Bezier);
    ASSERT_EQ(mover->sample_points->size(), 1u);
    int arrived = 0;
    mover->set_arrive_callback([&] { ++arrived; });
    mover->Launch({8, 0, 0});
    const auto points = mover->CalcBezierPoints();
    // Start, sample and target. With use_bezier_mode off, the bezier_sample_count of 4 adds no
    // points to the list.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], Vector3(4, 2, 0));  // halfway, raised by a quarter of the length
    float highest = 0;
    // One second at 0.02 takes about 50 frames. The limit of 60 ends the loop even if the mover
    // never arrives, and the checks after it then fail.
    for (int i = 0; i < 60 && go->activeSelf(); ++i) {
        player.Step(0.02);
        highest = std::max(highest, go->transform()->position().y);
    }
    EXPECT_NEAR(highest, 2.0f, 0.05f);  // the spline passes through the sample
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->position(), Vector3(8, 0, 0));

    // CopyTo shares the sample array.
    MoveCurve* other = GameObject::Create("copy")->AddComponent<MoveCurve>();
    mover->CopyTo(*other);
    // The pointers are compared, so a sample changed through one mover is seen by the other.
    EXPECT_EQ(other->sample_points, mover->sample_points);
    EXPECT_EQ(other->bezier_sample_count, 4);
}

TEST(MoveCurve, WithoutSamplesTheCurvedStyleFliesStraightAndTheBezierModeGivesItsSlices) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("bullet");
    go->transform()->set_position({0, 0, 0});
    auto* mover = go->AddComponent<MoveCurve>();
    mover->style = MoveCurve::LineStyle::Bezier;
    mover->time = 0.5f;
    mover->Launch({3, 4, 0});
    // The flight lasts 0.5 s, about 25 frames. The distance is checked in each frame because a
    // bend in the middle would not show at the end point.
    for (int i = 0; i < 40 && go->activeSelf(); ++i) {
        player.Step(0.02);
        EXPECT_NEAR(OffLine(go->transform()->position(), {0, 0, 0}, {3, 4, 0}), 0.0f, 1e-4f);
    }
    EXPECT_FALSE(go->activeSelf());

    auto* curved = GameObject::Create("b2")->AddComponent<MoveCurve>();
    curved->use_bezier_mode = true;
    curved->bezier_sample_count = 3;
    // At half the way and half the length of 4, the control point is (2, 2, 0). The quadratic
    // curve at t = 0.5 gives it a weight of one half, hence a height of 1. Three slices plus both
    // ends make the five points.
    curved->sample_points->push_back({0.5f, 0.5f});
    curved->target_position = {4, 0, 0};
    const auto dense = curved->CalcBezierPoints();
    ASSERT_EQ(dense.size(), 5u);
    EXPECT_EQ(dense.front(), Vector3(0, 0, 0));
    EXPECT_EQ(dense.back(), Vector3(4, 0, 0));
    EXPECT_FLOAT_EQ(dense[2].y, 1.0f);  // the quadratic's middle: half the control point's height
}

TEST(MoveCurve, TheStraightStyleFacesTheTargetAndTweensLinearly) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("bullet");
    auto* mover = go->AddComponent<MoveCurve>();
    mover->time = 1.0f;
    mover->Launch({0, 0, 10});
    // A quarter of the one-second flight, so a linear tween covers 2.5 of the 10 units.
    player.Step(0.25);
    EXPECT_NEAR(go->transform()->position().z, 2.5f, 1e-5f);
    const Vector3 forward = go->transform()->TransformDirection({0, 0, 1});
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
}

class MoveAroundTest : public ::testing::Test {
protected:
    // The mover is never handed its child, it finds inner_bullet by itself, so the child is
    // created and parented before the component is added. Equal radius limits fix the radius at 2
    // and keep the random source for the signs alone.
    MoveAround* Bullet(AroundAxis style) {
        auto* go = GameObject::Create("bullet");
        auto* inner = GameObject::Create("inner_bullet");
        inner->transform()->SetParent(go->transform(), false);
        auto* m = go->AddComponent<MoveAround>();
        m->style = style;
        m->time = 1.0f;
        m->radius_min = m->radius_max = 2.0f;
        return m;
    }
    // Uses the local position, so the flight of the outer object does not count.
    float InnerOffset(MoveAround* m) { return m->inner_bullet->localPosition().magnitude(); }
    testsupport::SteppedPlayer player;
};

TEST_F(MoveAroundTest, AHalfOrbitPercentWobblesOverTheFirstHalfOnlyAndACycleOfZeroFliesAStraightTween) {
    testsupport::ScriptedRandom draws;
    // 5 gives the sign +1 and -3 gives -1. Two launches use two draws each, which accounts for all
    // four numbers.
    draws.Ints({5, -3, 5, 5});  // per launch the x and y signs (an empty radius range draws nothing)
    engine::Random::Scope scope(draws);
    MoveAround* m = Bullet(AroundAxis::Y);
    m->orbit_percent = 0.5f;
    m->radius_weaken = false;
    m->Launch({10, 0, 0});
    EXPECT_EQ(m->random_x, 1);
    EXPECT_EQ(m->random_y, -1);
    // The wobble fills half of the one-second flight, so 0.125 s is a quarter of its 0.5 s. The
    // sine is 1 there, and radius 2 times the y sign of -1 gives -2, while the outer object has
    // covered 1.25 of 10.
    player.Step(0.125);  // a quarter into the wobble: sin(pi / 2)
    EXPECT_NEAR(m->inner_bullet->localPosition().y, -2.0f, 1e-4f);
    EXPECT_NEAR(m->transform()->position().x, 1.25f, 1e-4f);
    // Now at 0.625 s, beyond the wobble's 0.5 s. The child then keeps its offset until 0.875 s,
    // and the last four steps pass the end of the flight.
    player.StepFrames(4, 0.125);  // past half the flight
    EXPECT_FALSE(m->running_around_axis);
    const Vector3 frozen = m->inner_bullet->localPosition();
    player.StepFrames(2, 0.125);
    EXPECT_EQ(m->inner_bullet->localPosition(), frozen);
    player.StepFrames(4, 0.125);
    EXPECT_FALSE(m->gameObject()->activeSelf());

    MoveAround* straight = Bullet(AroundAxis::XY);
    straight->cycle = 0;
    straight->Launch({0, 4, 0});
    EXPECT_FALSE(straight->running);  // a tween, not the per-frame step
    player.Step(0.25);
    EXPECT_NEAR(straight->transform()->position().y, 1.0f, 1e-4f);
    EXPECT_EQ(InnerOffset(straight), 0.0f);
}

TEST_F(MoveAroundTest, TheOrbitStartsAfterMovingTheInnerBulletOutAndShortensTheTime) {
    engine::SeededRandom seeded(5);
    engine::Random::Scope scope(seeded);
    MoveAround* m = Bullet(AroundAxis::Rotation);
    m->time = 2.0f;
    m->around_init_percent = 0.25f;
    m->Launch({0, 0, 5});
    // A quarter of the 2 s goes into moving the child out, and Launch writes the remaining 1.5 s
    // back into time. A second launch starts from that value: 1.5 * 0.75 = 1.125.
    EXPECT_FLOAT_EQ(m->time, 1.5f);
    EXPECT_FALSE(m->running);
    player.StepFrames(26, 0.02);  // the 0.5 s move out, then one more frame
    EXPECT_TRUE(m->running);
    // The tolerance is wide because the orbit has already begun by this frame.
    EXPECT_NEAR(InnerOffset(m), 2.0f, 0.1f);
    m->Launch({0, 0, 5});  // a second launch shortens again
    EXPECT_FLOAT_EQ(m->time, 1.125f);
}

TEST_F(MoveAroundTest, TheRandomSignsAreMinusOneWithProbabilityElevenInTwenty) {
    engine::SeededRandom seeded(20261230);
    engine::Random::Scope scope(seeded);
    MoveAround* m = Bullet(AroundAxis::None);
    int negative = 0;
    const int launches = 4000;
    for (int i = 0; i < launches; ++i) {
        m->Launch({1, 0, 0});
        negative += (m->random_x < 0) + (m->random_y < 0);
    }
    // The 4000 launches give 8000 signs, so the share strays by roughly 0.006. The tolerance of
    // 0.02 allows for that and still tells 0.55 from an even 0.5.
    EXPECT_NEAR(static_cast<double>(negative) / (2 * launches), 11.0 / 20.0, 0.02);
}

}  // namespace
