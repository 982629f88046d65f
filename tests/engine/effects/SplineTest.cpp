/*
 * Builds short splines whose points, lengths and handles can be worked out by hand, then checks
 * evaluation, point editing, automatic handles, path walkers and the drawn band against those
 * numbers. The fixture supplies the path builder and a player. The walkers are moved by stepping
 * the player, while the drawing tests render through a camera directly. Drawn geometry lands in
 * GL's shared record, which is cleared after each test.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/GL.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/BezierWalkerWithSpeed.h"
#include "engine/spline/BezierWalkerWithTime.h"
#include "support/SteppedPlayer.h"

namespace engine {
namespace {

class SplineTest : public ::testing::Test {
protected:
    // A spline through the given points, straight between them.
    BezierSpline* Straight(std::initializer_list<Vector3> at) {
        // Initialize has to come before the indexing below, because it creates the points and an
        // index past the count throws.
        auto* s = GameObject::Create("spline")->AddComponent<BezierSpline>();
        s->Initialize(static_cast<int>(at.size()));
        int i = 0;
        for (Vector3 p : at) (*s)[i++]->set_position(p);
        s->ConstructLinearPath();
        return s;
    }
    // The record is static and outlives the fixture; batches left in it would break the counts
    // that the next drawing test expects.
    void TearDown() override { GL::ClearRecord(); }
    testsupport::SteppedPlayer player;
};

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(SplineTest, AStraightPathIsEvaluatedEvenlyWithItsLengthTangentAndNearestPoint) {
    // Two segments share t equally, so t = 0.25 is half way along the first one, at (5, 0, 0), and
    // t = 0.75 half way up the second.
    BezierSpline* s = Straight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    ExpectNear(s->GetPoint(0.0f), {0, 0, 0});
    ExpectNear(s->GetPoint(0.25f), {5, 0, 0});
    ExpectNear(s->GetPoint(0.5f), {10, 0, 0});
    ExpectNear(s->GetPoint(0.75f), {10, 5, 0});
    ExpectNear(s->GetPoint(2.0f), {10, 10, 0});  // clamped without a loop
    ExpectNear(s->GetTangent(0.1f).normalized(), {1, 0, 0});
    EXPECT_NEAR(s->Length(), 20.0f, 1e-3f);
    float t = -1.0f;
    ExpectNear(s->FindNearestPointTo({12, 7, 0}, t), {10, 7, 0}, 0.2f);
    // The foot of (12, 7, 0) lies 0.7 into the second segment, so t = (1 + 0.7) / 2 = 0.85. On a
    // path of length 20 the tolerance of 0.01 in t matches the 0.2 units allowed for the point.
    EXPECT_NEAR(t, 0.85f, 0.01f);
    float at = 0.0f;
    ExpectNear(s->MoveAlongSpline(at, 4.0f), {4, 0, 0}, 1e-3f);

    s->loop = true;  // the closing segment back to the start takes a third
    s->ConstructLinearPath();
    ExpectNear(s->GetPoint(1.0f / 3.0f), {10, 0, 0});
    // With the loop on, t wraps instead of clamping, so 1.25 reads the same point as 0.25.
    ExpectNear(s->GetPoint(1.25f), s->GetPoint(0.25f));
}

TEST_F(SplineTest, PointsAreInsertedRemovedSwappedAndKeepTheirHandlesInMode) {
    BezierSpline* s = Straight({{0, 0, 0}, {4, 0, 0}});
    BezierPoint* mid = s->InsertNewPointAt(1);
    EXPECT_EQ(s->Count(), 3);
    EXPECT_EQ(s->IndexOf(mid), 1);
    ExpectNear(mid->localPosition(), {2, 0, 0});
    BezierPoint* last = (*s)[2];
    // The order is now first, last, mid. Duplicating index 0 gives first, copy, last, mid, and
    // removing index 1 takes out the copy again, so mid is still alive for the handle checks
    // below.
    s->SwapPointsAt(1, 2);
    EXPECT_EQ(s->IndexOf(last), 1);
    BezierPoint* copy = s->DuplicatePointAt(0);
    EXPECT_EQ(s->IndexOf(copy), 1);
    ExpectNear(copy->position(), (*s)[0]->position());
    s->RemovePointAt(1);
    EXPECT_EQ(s->Count(), 3);
    EXPECT_THROW((*s)[3], std::out_of_range);

    // Mirrored copies both direction and length to the other handle. Aligned copies only the
    // direction: the preceding handle becomes 3 long, yet the following one keeps its length of 2
    // and ends at (-2, 0, 0).
    mid->set_handleMode(BezierPoint::HandleMode::Mirrored);
    mid->set_followingControlPointLocalPosition({0, 2, 0});
    ExpectNear(mid->precedingControlPointLocalPosition(), {0, -2, 0});
    mid->set_handleMode(BezierPoint::HandleMode::Aligned);
    mid->set_precedingControlPointLocalPosition({3, 0, 0});
    ExpectNear(mid->followingControlPointLocalPosition(), {-2, 0, 0});
    ASSERT_EQ(mid->transform()->childCount(), 2);  // the handles are the point's children
}

TEST_F(SplineTest, AutomaticConstructionPassesThroughEveryPointSmoothly) {
    BezierSpline* s = Straight({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    s->AutoConstructSpline();
    ExpectNear(s->GetPoint(0.5f), {5, 5, 0});
    // The neighbours lie symmetrically around the peak, so a smooth path has to cross it
    // horizontally.
    ExpectNear(s->GetTangent(0.5f).normalized(), {1, 0, 0});
    s->AutoConstructSpline2();
    ExpectNear(s->GetPoint(0.5f), {5, 5, 0});
    ExpectNear(s->GetTangent(0.5f).normalized(), {1, 0, 0});
}

TEST_F(SplineTest, WalkersArriveAndRaiseTheirCompletionOncePerEnd) {
    BezierSpline* s = Straight({{0, 0, 0}, {10, 0, 0}});
    auto* bySpeed = GameObject::Create("a")->AddComponent<BezierWalkerWithSpeed>();
    bySpeed->spline = s;
    bySpeed->speed = 5.0f;
    auto* byTime = GameObject::Create("b")->AddComponent<BezierWalkerWithTime>();
    byTime->spline = s;
    byTime->travelTime = 1.0f;
    byTime->travelMode = TravelMode::PingPong;
    int speedDone = 0;
    int timeDone = 0;
    bySpeed->onPathCompleted.AddListener([&] { ++speedDone; });
    byTime->onPathCompleted.AddListener([&] { ++timeDone; });
    // At 5 units per second the first walker is half way after 1 s, while the timed one has just
    // reached the end and turned round. Steps of 0.125 add up exactly in binary, so arrivals fall
    // on the expected frame.
    player.StepFrames(8, 0.125);  // 1 s
    EXPECT_NEAR(bySpeed->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_EQ(speedDone, 0);
    EXPECT_EQ(timeDone, 1);
    EXPECT_FALSE(byTime->MovingForward());
    // The speed walker arrives at 2 s and stays there. The timed walker is back at the start at 2
    // s, its second completion, and then covers half the path in the remaining 0.5 s.
    player.StepFrames(12, 0.125);  // 2.5 s: back at the start at 2 s, half way again
    EXPECT_NEAR(bySpeed->transform()->position().x, 10.0f, 1e-4f);
    EXPECT_EQ(speedDone, 1);
    EXPECT_EQ(timeDone, 2);
    EXPECT_NEAR(byTime->transform()->position().x, 5.0f, 1e-3f);
    player.StepFrames(2, 0.125);
    EXPECT_EQ(speedDone, 1);  // Once completes once
}

TEST_F(SplineTest, TheBandIsRecordedWhenACameraRendersAndOnlyWhileDrawn) {
    BezierSpline* s = Straight({{0, 0, 0}, {1, 0, 0}});
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    s->lineStep = 0.25f;
    cam->Render();
    EXPECT_TRUE(GL::batches().empty());
    s->drawGizmos = true;
    cam->Render();
    ASSERT_EQ(GL::batches().size(), 1u);
    // This refers into the record itself, so it may only be read before ClearRecord below.
    const GL::Batch& b = GL::batches()[0];
    EXPECT_EQ(b.mode, GL::QUADS);
    ASSERT_TRUE(b.material);
    EXPECT_EQ(b.material->shader(), "Hidden/Internal-Colored");
    EXPECT_EQ(b.material->GetFloat("_SrcBlend"), 5.0f);
    EXPECT_EQ(b.material->GetFloat("_DstBlend"), 10.0f);
    EXPECT_EQ(b.material->GetFloat("_Cull"), 0.0f);
    EXPECT_EQ(b.material->GetFloat("_ZWrite"), 1.0f);
    // Samples at 0.25, 0.5, 0.75: three bands and two joints.
    ASSERT_EQ(b.vertices.size(), 5u * 4u);
    // Vertices 0 and 2 are opposite corners of the first quad, which give both its extent along
    // the path and its half width of 0.2.
    ExpectNear(b.vertices[0].position, {0, -0.2f, 0});  // the first band starts at the first point
    ExpectNear(b.vertices[2].position, {0.25f, 0.2f, 0});
    for (const auto& v : b.vertices) EXPECT_NEAR(std::abs(v.position.y), 0.2f, 1e-6f);
    s->gameObject()->SetActive(false);
    GL::ClearRecord();
    cam->Render();
    EXPECT_TRUE(GL::batches().empty());
}

TEST_F(SplineTest, AStepTooSmallToMoveOnEndsTheBandInsteadOfHangingTheRender) {
    BezierSpline* s = Straight({{0, 0, 0}, {1, 0, 0}});
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    s->drawGizmos = true;
    // Simply adding these steps would not reach the end of the path: 1e-9 is soon lost to float
    // rounding, 0 stands still and -0.5 runs backwards.
    for (float step : {1e-9f, 0.0f, -0.5f}) {
        s->lineStep = step;  // a script may set any step
        GL::ClearRecord();
        cam->Render();
        ASSERT_EQ(GL::batches().size(), 1u) << step;
        // A sample adds at most one band and one joint, two quads of 4 vertices, hence 8 per
        // sample.
        EXPECT_LE(GL::batches()[0].vertices.size(), 8u * BezierSpline::kMaxBandSamples) << step;
    }
}

}  // namespace
}  // namespace engine
