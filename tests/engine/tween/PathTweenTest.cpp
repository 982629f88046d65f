/*
 * Moves objects along waypoint paths and turns them towards targets, checking positions and
 * directions at chosen times. The player's steps drive the tweens, so a step's length decides how
 * far along a path the object stands. The tests on timing use linear easing to keep time and
 * progress proportional.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using engine::PathType;
using engine::Tweens;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(PathTween, StraightSegmentsRunAtConstantSpeedAndReportEachWaypointOnce) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("p");
    std::vector<int> reached;
    // Lengths 2 and 6: a quarter of the time ends at the first waypoint.
    auto path = Tweens::Path(go->transform(), {{2, 0, 0}, {2, 6, 0}}, 1.0f, PathType::Linear);
    path->SetEase(engine::Ease::Linear);
    path->OnWaypointChange([&](int i) { reached.push_back(i); });
    // The whole path is 8 long and takes 1 s, so 0.125 s covers 1 unit.
    player.Step(0.125);
    ExpectNear(go->transform()->position(), {1, 0, 0});
    EXPECT_TRUE(reached.empty());
    player.Step(0.125);
    ExpectNear(go->transform()->position(), {2, 0, 0});
    EXPECT_EQ(reached, (std::vector<int>{0}));
    player.Step(0.25);
    // Half the time covers 4 units: 2 to the corner and 2 up the second segment.
    ExpectNear(go->transform()->position(), {2, 2, 0});
    player.StepFrames(3, 0.25);
    ExpectNear(go->transform()->position(), {2, 6, 0});
    // Indices count the given waypoints from 0, without the start. The frames after the end do not
    // report the last one again.
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(path->pathLength(), 8.0f);
}

TEST(PathTween, ACatmullRomPathPassesThroughItsWaypointsSampledAtTheResolution) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("p");
    auto path = Tweens::Path(go->transform(), {{4, 4, 0}, {8, 0, 0}}, 1.0f, PathType::CatmullRom, 5);
    // The tween gets a first step before its samples are read.
    player.Step(0.02);
    ASSERT_EQ(path->samples().size(), 11u);  // the start, then 5 per segment
    // With 5 samples per segment, index 5 is the first waypoint and index 10 the second.
    ExpectNear(path->samples()[5], {4, 4, 0});
    ExpectNear(path->samples()[10], {8, 0, 0});
    // Each straight piece would be 4 * sqrt(2), about 5.657, long; a curve through the same points
    // must exceed two of them.
    EXPECT_GT(path->pathLength(), 2 * 5.656f);  // longer than the straight segments
    player.StepFrames(60, 0.02);
    ExpectNear(go->transform()->position(), {8, 0, 0});
}

TEST(LookAt, TheForwardAxisTurnsToTheTargetAtOnceOrOverATween) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("eye");
    go->transform()->set_position({1, 1, 1});
    go->transform()->LookAt({1, 1, 5});
    ExpectNear(go->transform()->TransformDirection({0, 0, 1}), {0, 0, 1});
    go->transform()->LookAt({4, 5, 1});
    // From (1, 1, 1) the target is (3, 4, 0) away, a distance of 5, hence (0.6, 0.8, 0).
    ExpectNear(go->transform()->TransformDirection({0, 0, 1}), {0.6f, 0.8f, 0});
    // A target at the object's own place gives a zero-length direction, which cannot be
    // normalized.
    go->transform()->LookAt({1, 1, 1});  // its own place: no turn
    ExpectNear(go->transform()->TransformDirection({0, 0, 1}), {0.6f, 0.8f, 0});

    Tweens::LookAt(go->transform(), {-9, 1, 1}, 0.1f)->SetEase(engine::Ease::Linear);
    // Six steps make 0.12 s, enough to pass the end of the 0.1 s tween.
    player.StepFrames(6, 0.02);
    ExpectNear(go->transform()->TransformDirection({0, 0, 1}), {-1, 0, 0});
}

}  // namespace
