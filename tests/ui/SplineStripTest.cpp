/*
 * These tests check how a spline is re-anchored between two given places and how it is drawn as a
 * flat band. Flight builds a root with the re-anchoring component and puts the spline and optional
 * walkers on children; the tests then move the ends, ask for the completion event, or render a
 * camera and read the vertices recorded by GL. That record and the fixture's spline pointer are
 * shared state: the record is cleared after each test, and the pointer refers to the latest flight
 * built.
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
#include "ui/lines/ResetBezierStartEndPoint.h"

namespace {

using SenmorGame::ResetBezierStartEndPoint;

class SplineStripTest : public ::testing::Test {
protected:
    // A flight: the re-anchoring component on a root, the spline and the
    // chosen walkers on children.
    ResetBezierStartEndPoint* Flight(int points, bool speedWalker, bool timeWalker) {
        auto* root = engine::GameObject::Create("flight");
        // Inactive during assembly, so the re-anchoring component wakes with the spline and
        // walkers already in place. It is given no references and has to find them among the
        // children.
        root->SetActive(false);
        auto* s = engine::GameObject::Create("path");
        s->transform()->SetParent(root->transform());
        spline = s->AddComponent<engine::BezierSpline>();
        if (speedWalker) AddChild(root, "w1")->AddComponent<engine::BezierWalkerWithSpeed>()->spline = spline;
        if (timeWalker) AddChild(root, "w2")->AddComponent<engine::BezierWalkerWithTime>()->spline = spline;
        auto* r = root->AddComponent<ResetBezierStartEndPoint>();
        root->SetActive(true);
        // Points are appended at (0, 3, 0), (1, 3, 0) and so on after activation, so the component
        // has to cope with a spline whose points arrive after it woke.
        for (int i = 0; i < points; ++i) spline->InsertNewPointAt(i)->set_position({float(i), 3.0f, 0.0f});
        return r;
    }
    static engine::GameObject* AddChild(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    void TearDown() override { engine::GL::ClearRecord(); }

    testsupport::SteppedPlayer player;
    engine::BezierSpline* spline = nullptr;
};

// Checked first with curved handles, then with straight segments. The points between the ends are
// not moved, which the second half relies on.
TEST_F(SplineStripTest, TheEndsMoveToTheGivenPlacesWithTheFirstHandlesPulledIn) {
    ResetBezierStartEndPoint* r = Flight(3, true, false);
    r->linear = false;
    r->ResetStartEndPoint({-5, 0, 0}, {5, 10, 0});
    EXPECT_TRUE(r->inited);
    EXPECT_EQ((*spline)[0]->position(), engine::Vector3(-5, 0, 0));
    EXPECT_EQ((*spline)[2]->position(), engine::Vector3(5, 10, 0));
    // Both handles of the first point sit on the point itself, as their local offsets are zero.
    EXPECT_EQ((*spline)[0]->followingControlPointLocalPosition(), engine::Vector3::zero());
    EXPECT_EQ((*spline)[0]->precedingControlPointLocalPosition(), engine::Vector3::zero());
    EXPECT_EQ(spline->GetPoint(0.0f), engine::Vector3(-5, 0, 0));
    r->linear = true;  // rebuilt as straight segments through the middle point (1, 3)
    r->ResetStartEndPoint({0, 0, 0}, {4, 0, 0});
    // The path runs (0, 0), (1, 3), (4, 0), two segments sharing t equally. So t = 0.25 is halfway
    // along the first one, at (0.5, 1.5).
    EXPECT_NEAR(spline->GetPoint(0.25f).x, 0.5f, 1e-5f);
    EXPECT_NEAR(spline->GetPoint(0.25f).y, 1.5f, 1e-5f);
}

// A single point cannot serve as both start and end. The call still records the places and sets
// inited, but leaves the point where it was, and rendering produces no batch.
TEST_F(SplineStripTest, WithOneEndPointOnlyThePositionsAreKeptAndNothingIsDrawn) {
    ResetBezierStartEndPoint* r = Flight(1, false, false);
    const engine::Vector3 before = (*spline)[0]->position();
    r->ResetStartEndPoint({-5, 0, 0}, {5, 10, 0});
    EXPECT_TRUE(r->inited);
    EXPECT_EQ(r->StartPoint, engine::Vector3(-5, 0, 0));
    EXPECT_EQ((*spline)[0]->position(), before);
    spline->DrawGizmos(engine::Color::white(), 10);
    engine::GameObject::Create("cam")->AddComponent<engine::Camera>()->Render();
    EXPECT_TRUE(engine::GL::batches().empty());
}

// The speed walker takes precedence; the time walker's event is used when there is no speed
// walker, and with neither the result is null.
TEST_F(SplineStripTest, TheCompletionEventIsTheSpeedWalkersWhenBothAreThere) {
    struct Case {
        bool speed, time;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        ResetBezierStartEndPoint* r = Flight(2, c.speed, c.time);
        engine::ClickEvent* expected = nullptr;
        if (c.speed)
            expected = &r->walkerWithSpeed->onPathCompleted;
        else if (c.time)
            expected = &r->walkerWithTime->onPathCompleted;
        EXPECT_EQ(r->GetOnCompleteEvent(), expected) << c.speed << c.time;
        engine::Object::DestroyImmediate(r->gameObject());
    }
}

// The step is 1 / (smoothness * points), with smoothness held between 1 and 30. For four points,
// 100 becomes 30 and gives 1/120, while 0 becomes 1 and gives 1/4, which also avoids dividing by
// zero.
TEST_F(SplineStripTest, DrawGizmosStepsBySmoothnessClampedTimesThePointCount) {
    Flight(4, false, false);
    spline->DrawGizmos(engine::Color(1, 0, 0, 1), 100);
    EXPECT_TRUE(spline->drawGizmos);
    EXPECT_FLOAT_EQ(spline->lineStep, 1.0f / 120.0f);
    spline->DrawGizmos(engine::Color(1, 0, 0, 1), 0);
    EXPECT_FLOAT_EQ(spline->lineStep, 1.0f / 4.0f);
    spline->HideGizmos();
    EXPECT_FALSE(spline->drawGizmos);
}

TEST_F(SplineStripTest, AStraightSplineAlongXDrawsABandPointFourWideInY) {
    Flight(2, false, false);
    (*spline)[0]->set_position({0, 1, 0});
    (*spline)[1]->set_position({10, 1, 0});
    // Handles are derived from the point positions, so this has to follow the two moves above.
    spline->ConstructLinearPath();
    spline->DrawGizmos(engine::Color(0, 1, 0, 1), 5);  // step 1/10
    engine::GameObject::Create("cam")->AddComponent<engine::Camera>()->Render();
    // Drawing is recorded when a camera renders, not by DrawGizmos itself. The batch is made of
    // quads, so the vertex count has to divide by four.
    ASSERT_EQ(engine::GL::batches().size(), 1u);
    const auto& quads = engine::GL::batches()[0].vertices;
    ASSERT_FALSE(quads.empty());
    ASSERT_EQ(quads.size() % 4, 0u);
    // The starting values lie outside the expected band of 0.8 to 1.2, so the first vertex
    // replaces both lo and hi.
    float lo = 9, hi = -9, right = 0;
    for (const auto& v : quads) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
        right = std::max(right, v.position.x);
        EXPECT_EQ(v.color, engine::Color(0, 1, 0, 1));
    }
    // The band is centred on the line y = 1, reaching 0.2 to each side.
    EXPECT_NEAR(hi - lo, 0.4f, 1e-5f);
    EXPECT_NEAR(lo, 0.8f, 1e-5f);
    EXPECT_LT(right, 10.0f);  // the band ends at the last sample below t = 1
    // With a step of 1/10 the last sample below 1 is t = 0.9, which is x = 9 on a line of length
    // 10.
    EXPECT_NEAR(right, 9.0f, 1e-3f);
}

}  // namespace
