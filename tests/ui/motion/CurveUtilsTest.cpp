/*
 * Checks the point and number sequences of CurveUtils by draining them and comparing every value
 * with hand-computed ones. Sequences that run on slices are read at once through Take, while those
 * that run on time are stepped by hand: MoveNext, read Current, then let SteppedPlayer advance one
 * frame. That order matters, because the first value belongs to time zero. ExpectPoints does the
 * comparison for whole lists of vectors.
 */
#include "ui/motion/CurveUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"
#include "ui/motion/EaseFun.h"

namespace {

using DravikGame::CurveUtils;
using DravikGame::EaseFun;
using engine::Vector3;

// The size check comes first because the loop indexes both lists. A failed ASSERT leaves only this
// helper, so the calling test goes on.
void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(got[i].x, want[i].x);
        EXPECT_FLOAT_EQ(got[i].y, want[i].y);
        EXPECT_FLOAT_EQ(got[i].z, want[i].z);
    }
}

TEST(CurveUtils, TheTimerAddsTheFrameTimeOfEachStepAndYieldsTheFirstSumPastTheEnd) {
    testsupport::SteppedPlayer player;
    auto timer = CurveUtils::NewTimer(1.0f).GetEnumerator();
    std::vector<float> values;
    while (timer.MoveNext()) {
        values.push_back(timer.Current());
        // Stepping after the read gives the first value no frame time: 0, then 0.3 and so on. As
        // 0.9 is still below 1, one more sum, 1.2, is yielded before the end.
        player.Step(0.3);
    }
    ASSERT_EQ(values.size(), 5u);
    const float want[] = {0.0f, 0.3f, 0.6f, 0.9f, 1.2f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(values[i], want[i]);
    // A timer of zero length yields nothing, not even its starting 0.
    EXPECT_TRUE(CurveUtils::NewTimer(0.0f).Take(3).empty());
}

TEST(CurveUtils, CountersIncludeTheirEndAndEnumeratingAgainStartsAfresh) {
    const auto counter = CurveUtils::NewCounter(0, 3, 1);
    EXPECT_EQ(counter.Take(10), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(counter.Take(10), (std::vector<float>{0, 1, 2, 3}));
    // The end appears only if a step lands on it: after 2 comes 5, which is past 3.
    EXPECT_EQ(CurveUtils::NewCounter(-4, 3, 3).Take(10), (std::vector<float>{-4, -1, 2}));
    EXPECT_TRUE(CurveUtils::NewCounter(5, 3, 1).Take(10).empty());
    auto e = counter.GetEnumerator();
    // An enumerator can't be rewound; starting again means asking the sequence for a new one.
    EXPECT_THROW(e.Reset(), std::logic_error);
}

TEST(CurveUtils, SlicedEaseAndBezierRunFromStartToEndInclusive) {
    // Four slices are the points between the ends, so there are six points, 10 / 5 = 2 apart.
    ExpectPoints(CurveUtils::NewEase(&EaseFun::Linear, {0, 0, 0}, {10, 0, 0}, 4).Take(20),
                 {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}});
    // Two nodes with the linear ease: the straight line.
    ExpectPoints(
        CurveUtils::NewBezier(&EaseFun::Linear, std::vector<Vector3>{{0, 0, 0}, {4, 8, 0}}, 3).Take(20),
        {{0, 0, 0}, {1, 2, 0}, {2, 4, 0}, {3, 6, 0}, {4, 8, 0}});
    // Three nodes: the quadratic curve, (1, 1, 0) at the middle.
    const auto arc =
        CurveUtils::NewBezier(&EaseFun::Linear, std::vector<Vector3>{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1)
            .Take(20);
    // At the middle the weights are 1/4, 1/2 and 1/4: x = 0.5 + 0.5 = 1 and y = 0.5 x 2 = 1.
    ExpectPoints(arc, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    // A single node gives no curve, so the result is empty rather than that one point.
    EXPECT_TRUE(CurveUtils::NewBezier(&EaseFun::Linear, std::vector<Vector3>{{1, 1, 1}}, 3).Take(5).empty());
    // An eased blend per component.
    std::vector<Vector3> points{{0, 0, 0}, {10, 20, 0}};
    // Out-quad at half time is 0.75 of the way, applied to 10 and to 20.
    const Vector3 p = CurveUtils::Bezier(&EaseFun::EaseOutQuad, points, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 7.5f);
    EXPECT_FLOAT_EQ(p.y, 15.0f);
}

TEST(CurveUtils, TimedEaseFollowsTheFrameTime) {
    testsupport::SteppedPlayer player;
    // The float argument is a duration in seconds, where the integer 4 above was a slice count.
    auto e = CurveUtils::NewEase(&EaseFun::Linear, {0, 0, 0}, {0, 10, 0}, 1.0f).GetEnumerator();
    std::vector<float> ys;
    while (e.MoveNext()) {
        ys.push_back(e.Current().y);
        player.Step(0.25);
    }
    // Multiples of 0.25 are exact in binary, so plain equality works. The sum meets the duration
    // exactly and the sequence ends there, with no extra point past it.
    EXPECT_EQ(ys, (std::vector<float>{0.0f, 2.5f, 5.0f, 7.5f, 10.0f}));
}

TEST(CurveUtils, ACatmullRomSequencePassesThroughEveryNodeAndEndsOnTheLastUnlessItLoops) {
    const std::vector<Vector3> nodes{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    const auto open = CurveUtils::NewCatmullRom(nodes, 1, false).Take(50);
    ASSERT_EQ(open.size(), 5u);
    // With one slice per segment the nodes fall on the even indexes and the in-between points on
    // the odd ones.
    ExpectPoints({open[0], open[2], open[4]}, nodes);
    // The first segment uses its start node twice.
    ExpectPoints({open[1]}, {CurveUtils::CatmullRom(nodes[0], nodes[0], nodes[1], nodes[2], 1, 2)});
    // The last segment likewise uses its end node twice, having no node after it.
    ExpectPoints({open[3]}, {CurveUtils::CatmullRom(nodes[0], nodes[1], nodes[2], nodes[2], 1, 2)});
    // At the middle the weights are -1/16, 9/16, 9/16 and -1/16: x = 90/16 - 10/16 = 5 and y =
    // -10/16 = -0.625.
    ExpectPoints({open[1]}, {{5.0f, -0.625f, 0}});
    // Open: 1 + (n - 1) x (slices + 1) points.
    EXPECT_EQ(CurveUtils::NewCatmullRom(nodes, 3, false).Take(50).size(), 9u);
    // Looping: back through the first node and on, without an end.
    const auto loop = CurveUtils::NewCatmullRom(nodes, 1, true).Take(9);
    ASSERT_EQ(loop.size(), 9u);
    ExpectPoints({loop[6], loop[8]}, {nodes[0], nodes[1]});
    // In a loop the last node precedes the first, so the first segment bends differently from the
    // open one.
    ExpectPoints({loop[1]}, {CurveUtils::CatmullRom(nodes[2], nodes[0], nodes[1], nodes[2], 1, 2)});
    // One node forms no segment, so even a looping sequence ends at once.
    EXPECT_TRUE(CurveUtils::NewCatmullRom(std::vector<Vector3>{{1, 2, 3}}, 2, true).Take(3).empty());
}

TEST(CurveUtils, TransformNodesAreReadAtEveryStep) {
    testsupport::SteppedPlayer player;
    auto* a = engine::GameObject::Create("a")->transform();
    auto* b = engine::GameObject::Create("b")->transform();
    b->set_position({10, 0, 0});
    auto e = CurveUtils::NewBezier(&EaseFun::Linear, std::vector<CurveUtils::TransformRef>{a, b}, 1)
                 .GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FLOAT_EQ(e.Current().x, 0.0f);
    // Node b moves between two steps. The middle point is then 20 / 2 = 10; a position copied when
    // the sequence was made would give 5.
    b->set_position({20, 0, 0});
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FLOAT_EQ(e.Current().x, 10.0f);
}

}  // namespace
