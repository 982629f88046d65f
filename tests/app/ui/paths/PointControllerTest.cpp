/*
 * Checks how PointController turns a few path points into a smooth curve and how it refuses bad
 * input. PathControlPointGenerator adds one control point before and one after the real ones, and
 * Interp takes that longer list with a t from 0 to 1. PointList takes the bare path instead and
 * returns evenly spaced samples. The last test makes the same calls from Lua, where a refusal has
 * to arrive as a script error.
 */
#include "ui/paths/PointController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "frame/lua/behaviour/LuaBehaviour.h"
#include "support/LuaComponentsFixture.h"

namespace {

using DravikGame::PointController;
using engine::Vector3;

// The outer control points mirror the neighbour through the end point: 2 * (0, 0, 0) - (2, 4, 0) =
// (-2, -4, 0) and 2 * (2, 4, 0) - (0, 0, 0) = (4, 8, 0).
TEST(PointController, ATwoPointPathGivesTheMidpointAndTheEnd) {
    const std::vector<Vector3> path{{0, 0, 0}, {2, 4, 0}};
    const auto pts = PointController::PathControlPointGenerator(path);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[0], Vector3(-2, -4, 0));  // mirrored through the neighbour
    EXPECT_EQ(pts[3], Vector3(4, 8, 0));
    // Two points times an amount of 1 give two samples, at t = 0.5 and t = 1. The start of the
    // path is not among them.
    const auto list = PointController::PointList(path, 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], Vector3(1, 2, 0));
    EXPECT_EQ(list[1], Vector3(2, 4, 0));
    // t = 0 and t = 1 are the first and last real points, never beyond.
    EXPECT_EQ(PointController::Interp(pts, 0.0f), path[0]);
    EXPECT_EQ(PointController::Interp(pts, 1.0f), path[1]);
}

TEST(PointController, AClosedPathWrapsItsControlPointsSoTheJoinHasNoKink) {
    // The first and last points are equal, which marks the path as closed. The extra control
    // points then come from the other side of the join and are not mirrored.
    const std::vector<Vector3> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    const auto pts = PointController::PathControlPointGenerator(square);
    EXPECT_EQ(pts[0], square[3]);
    EXPECT_EQ(pts[6], square[1]);
    // The tangent just before the join equals the one just after it.
    const float h = 1e-3f;
    const Vector3 before = PointController::Interp(pts, 1.0f) - PointController::Interp(pts, 1.0f - h);
    const Vector3 after = PointController::Interp(pts, h) - PointController::Interp(pts, 0.0f);
    EXPECT_NEAR(before.x, after.x, 1e-3f);
    EXPECT_NEAR(before.y, after.y, 1e-3f);
}

TEST(PointController, ATimeOutsideZeroToOneIsRefusedInsteadOfReadingBesideTheArray) {
    const auto pts = PointController::PathControlPointGenerator({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    // NaN fails every ordered comparison, so a test for "below 0 or above 1" alone would let it
    // through.
    for (float t : {-0.01f, -5.0f, 1.01f, std::numeric_limits<float>::quiet_NaN(),
                    -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(PointController::Interp(pts, t), std::out_of_range);
    }
    // A curve segment needs four control points, so three are refused even though t is valid.
    EXPECT_THROW(PointController::Interp({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.5f), std::invalid_argument);
}

// Scripts reach the sampling through the behaviour component.
class PointControllerLuaTest : public LuaComponentsFixture {};

TEST_F(PointControllerLuaTest, AScriptAskingForAPointOutsideThePathGetsAScriptError) {
    auto* b = engine::GameObject::Create("path")->AddComponent<DravikGame::LuaBehaviour>();
    SetGlobal("B", b);
    // Interp wants control points, so the script doubles both ends itself. The one real segment
    // runs from 0 to 4, and its middle is 2.
    Run("P = {Vector3.New(0, 0, 0), Vector3.New(0, 0, 0), Vector3.New(4, 0, 0), Vector3.New(4, 0, 0)}");
    EXPECT_EQ(Eval("B:Interp(P, 0.5).x"), "2");
    EXPECT_EQ(Eval("#B:PointList({Vector3.New(0, 0, 0), Vector3.New(1, 0, 0), Vector3.New(2, 0, 0)}, 2)"),
              "6");
    Run("OK1, E1 = pcall(function() return B:Interp(P, -0.5) end)");
    // In Lua 0 / 0 is NaN. pcall returning false shows that the C++ exception became an error the
    // script can catch.
    Run("OK2, E2 = pcall(function() return B:Interp(P, 0 / 0) end)");
    EXPECT_EQ(Eval("OK1"), "false");
    EXPECT_EQ(Eval("OK2"), "false");
    EXPECT_NE(Eval("E1").find("t is outside 0..1"), std::string::npos) << Eval("E1");
}

}  // namespace
