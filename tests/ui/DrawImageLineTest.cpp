/*
 * Checks how a line of points is drawn as child segments that grow one after another. The fixture
 * makes a fresh line for each test and writes its two callbacks into one event list, so the order
 * of segment reports and the final report can be compared directly. Init builds the segments, Play
 * starts the growth, and the stepped player advances it by the given number of units a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "support/EffectsTestSupport.h"
#include "support/SteppedPlayer.h"
#include "ui/lines/DrawImageLine.h"

namespace {

using Ostrel::Framework::DrawImageLine;

class DrawImageLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("map");
        go->AddComponent<engine::RectTransform>();
        line = go->AddComponent<DrawImageLine>();
        line->callback_line = [this](engine::Vector3 a, engine::Vector3 b) {
            // Only the y coordinates are logged, cut to whole numbers, so the points of a path
            // need different y values to be told apart in the events.
            events.push_back("line " + std::to_string(static_cast<int>(a.y)) + "-" +
                             std::to_string(static_cast<int>(b.y)));
        };
        line->callback_over = [this] { events.push_back("over"); };
    }
    // Segments are the line's children in path order, so index 0 joins the first two points.
    engine::RectTransform* Segment(int i) const {
        return &testsupport::Need(dynamic_cast<engine::RectTransform*>(line->transform()->GetChild(i)));
    }
    // The height of the rect is the grown length; the width is in x.
    float Grown(int i) const { return testsupport::Need(Segment(i)).sizeDelta().y; }

    testsupport::SteppedPlayer player;
    DrawImageLine* line = nullptr;
    std::vector<std::string> events;
};

// Three points, segment lengths 25 and 5, 10 units a frame.
const std::vector<engine::Vector3> kPath = {{0, 0, 0}, {0, 25, 0}, {3, 29, 0}};

TEST_F(DrawImageLineTest, SegmentsGrowOneAfterAnotherAndReportOnTheFrameAfterTheyAreFull) {
    line->Init(kPath, nullptr, 14.0f, 10.0f);
    ASSERT_EQ(line->transform()->childCount(), 2);
    EXPECT_EQ(testsupport::Need(Segment(0)).gameObject()->name(), "Line 0,0==>0,25");
    EXPECT_EQ(testsupport::Need(Segment(1)).gameObject()->name(), "Line 0,25==>3,29");
    // The pivot is a fraction of the segment's length: a shift of 7 units gives 0.28 on length 25
    // and 1.4, beyond the rect's end, on length 5.
    EXPECT_FLOAT_EQ(testsupport::Need(Segment(0)).pivot().y, 7.0f / 25.0f);
    EXPECT_FLOAT_EQ(testsupport::Need(Segment(1)).pivot().y, 7.0f / 5.0f);
    EXPECT_EQ(testsupport::Need(Segment(0)).anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(testsupport::Need(Segment(1)).localPosition(), engine::Vector3(0, 25, 0));
    EXPECT_EQ(Grown(0), 0.0f);

    line->Play(false);
    struct Frame {
        float first, second;
        std::vector<std::string> events;
    };
    // Each row holds the lengths and all events so far after one frame. The third step is cut from
    // 30 to the full 25, and the second segment starts only on the frame after the first one's
    // report.
    const std::vector<Frame> frames = {
        {10, 0, {}},
        {20, 0, {}},
        {25, 0, {}},
        {25, 0, {"line 0-25"}},  // one frame at full length, then the report
        {25, 5, {"line 0-25"}},
        {25, 5, {"line 0-25", "line 25-29", "over"}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        player.Step(0.02);
        EXPECT_EQ(Grown(0), frames[i].first) << "frame " << i + 1;
        EXPECT_EQ(Grown(1), frames[i].second) << "frame " << i + 1;
        EXPECT_EQ(events, frames[i].events) << "frame " << i + 1;
    }
    // Further frames add nothing: each segment and the end are reported once.
    player.StepFrames(3);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(DrawImageLineTest, SegmentsTurnClockwiseToTheRightAndCounterClockwiseToTheLeft) {
    struct Case {
        engine::Vector3 to;
        float z;  // local Euler angle, 0..360
    };
    // Zero points up and the angle grows counter-clockwise, so right is 270 and left is 90. For
    // (-3,-4) it is 180 less the 36.87 degrees whose tangent is 3/4, giving 143.13.
    const Case cases[] = {{{0, 10, 0}, 0.0f},    {{10, 0, 0}, 270.0f},   {{-10, 0, 0}, 90.0f},
                          {{10, 10, 0}, 315.0f}, {{-3, -4, 0}, 143.13f}, {{0, -10, 0}, 180.0f}};
    for (const Case& c : cases) {
        line->Init({{0, 0, 0}, c.to}, nullptr, 14.0f, 10.0f);
        // The previous round's segment must be gone as soon as Init returns, with no frame in
        // between.
        ASSERT_EQ(line->transform()->childCount(), 1);
        EXPECT_NEAR(testsupport::Need(Segment(0)).localEulerAngles().z, c.z, 0.01f)
            << c.to.x << "," << c.to.y;
    }
}

TEST_F(DrawImageLineTest, PlayTrueDropsTheGrowingSegmentWherePlayFalseGoesOn) {
    line->Init(kPath, nullptr, 14.0f, 10.0f);
    line->Play(false);
    player.Step();
    line->Stop();
    player.StepFrames(3);
    EXPECT_EQ(Grown(0), 10.0f);  // stopped growth pauses
    line->Play(false);
    player.Step();
    EXPECT_EQ(Grown(0), 20.0f);
    line->Play(true);  // the first stays at 20, the second starts
    player.Step();
    EXPECT_EQ(Grown(0), 20.0f);
    // A step of 10 is more than the second segment's whole length of 5, so one frame fills it.
    EXPECT_EQ(Grown(1), 5.0f);
    player.Step();
    // The dropped first segment never reports; only the second one and the end do.
    EXPECT_EQ(events, (std::vector<std::string>{"line 25-29", "over"}));
}

TEST_F(DrawImageLineTest, WidthIsTheSetOneWhileTheShiftStaysSevenUnits) {
    line->SetLinewidth(30.0f);  // Init's width replaces it
    // The speed of 100 exceeds the length of 70, so a single frame shows the full size.
    line->Init({{0, 0, 0}, {0, 70, 0}}, nullptr, 20.0f, 100.0f);
    line->Play(false);
    player.Step();
    EXPECT_EQ(testsupport::Need(Segment(0)).sizeDelta(), engine::Vector2(20.0f, 70.0f));
    EXPECT_FLOAT_EQ(testsupport::Need(Segment(0)).pivot().y, 0.1f);  // 7 / 70
}

TEST_F(DrawImageLineTest, FewerThanTwoPointsMakeNoSegmentAndPlayEndsAtOnce) {
    line->Init({{5, 5, 0}}, nullptr, 14.0f, 10.0f);
    EXPECT_EQ(line->transform()->childCount(), 0);
    line->Play(false);
    // No frame is stepped here: the end is reported from inside Play itself.
    EXPECT_EQ(events, std::vector<std::string>{"over"});
}

TEST_F(DrawImageLineTest, ResetRemovesEveryChildAndANewLineDrawsAfterIt) {
    engine::GameObject::Create("marker")->transform()->SetParent(line->transform());
    line->Init(kPath, nullptr, 14.0f, 10.0f);  // Init resets first: the marker goes
    EXPECT_EQ(line->transform()->childCount(), 2);
    line->Play(false);
    player.Step();
    // Reset while a segment grows: the next line must not wait for the removed one.
    line->Init({{0, 0, 0}, {0, 10, 0}}, nullptr, 14.0f, 10.0f);
    line->Play(false);
    // The first frame fills the 10 units and the second reports them. Waiting for the removed
    // segment would leave the length or the events behind.
    player.StepFrames(2);
    ASSERT_EQ(line->transform()->childCount(), 1);
    EXPECT_EQ(Grown(0), 10.0f);
    // The interrupted first line left no report in the list.
    EXPECT_EQ(events, (std::vector<std::string>{"line 0-10", "over"}));
}

TEST_F(DrawImageLineTest, ASegmentOfNoLengthKeepsAFinitePivot) {
    line->Init({{4, 4, 0}, {4, 4, 0}}, nullptr, 14.0f, 10.0f);
    // Dividing the 7 unit shift by a length of 0 would give no finite number, so the pivot is the
    // centre here.
    EXPECT_EQ(testsupport::Need(Segment(0)).pivot(), engine::Vector2(0.5f, 0.5f));
    line->Play(false);
    // Even without any length to grow, the report comes by the second frame, followed by the end.
    player.StepFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"line 4-4", "over"}));
}

}  // namespace
