/*
 * Checks the native reel for layout, rolling, stopping and resistance to bad input, with distances
 * that can be worked out by hand. A fixture builds a reel from a JSON template, logs its callbacks
 * as text and steps physics at 0.02 s. Tests build with Make, then call Init to fill the column
 * records, then Run or StepRun, and read the records directly. With 100-unit pages and a duration
 * of 1 s per page, a step is 2 units, and most expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/reel/ViewportRoll.h"

namespace {

using State = ViewportRoll::ViewportRollState;

// Columns of `cells` cells each, `height` tall, from a template; every native
// callback writes "<kind> x,y,r" into the log.
std::string ReelTemplate(const std::vector<float>& heights, int cells) {
    std::string columns, refs;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        std::string children;
        for (int j = 0; j < cells; ++j)
            children +=
                std::string(j ? "," : "") + R"({"name": "c)" + std::to_string(j) +
                R"(", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [5, 0]}}]})";
        // The same id goes into the column and into the viewport list, so column 1 is declared as
        // 101 and referenced as 101. Building both strings in one loop keeps them paired.
        const std::string id = std::to_string(100 + i);
        columns += std::string(i ? "," : "") + R"({"name": "col)" + std::to_string(i) + R"(", "id": )" + id +
                   R"(, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [80, )" +
                   std::to_string(heights[i]) + R"(], "anchoredPosition": [0, 0]}}], "children": [)" +
                   children + "]}";
        refs += std::string(i ? "," : "") + R"({"ref": )" + id + "}";
    }
    // The explicit null leaves the reel without a stop curve, which
    // MeasureKeepsTheFirstViewportsSize verifies.
    return R"({"name": "Reel", "components": [{"type": "RectTransform"},
              {"type": "ViewportRoll", "fields": {"viewportList": [)" +
           refs + R"(], "stopSpeedCurve": null}}], "children": [)" + columns + "]}";
}

// The log lives as long as the test, not the reel, so tests that build several reels clear it
// between cases. Make replaces roll, and the pointer is stale once the reel has been destroyed.
class ReelRoller : public ::testing::Test {
protected:
    // Hooks are attached before measuring, and Init is left to the caller because it takes the
    // direction and already fires the init callbacks. A null result lets ASSERT_TRUE end the test
    // before roll is used.
    ViewportRoll* Make(const std::vector<float>& heights = {100}, int cells = 4) {
        engine::GameObject* go = testsupport::InstantiateFromBundle(ReelTemplate(heights, cells));
        roll = go ? go->GetComponent<ViewportRoll>() : nullptr;
        EXPECT_NE(roll, nullptr);
        if (roll == nullptr) return nullptr;
        auto note = [this](const char* kind) {
            return [this, kind](int x, int y, int r, engine::RectTransform*) {
                log.push_back(std::string(kind) + " " + std::to_string(x) + "," + std::to_string(y) + "," +
                              std::to_string(r));
            };
        };
        roll->cOnInit = note("init");
        roll->cOnStopUpdate = note("stopping");
        roll->cOnPageContentChange = note("change");
        roll->cOnStopped = note("stopped");
        roll->cOnAllStopped = [this](int x) { log.push_back("all " + std::to_string(x)); };
        roll->MeasureSize();
        return roll;
    }
    // The records exist after Init, not after Make, and at() rejects an index that has no column
    // instead of reading past the list.
    ViewportRoll::ViewportRollVo& Column(int i = 0) { return roll->voList.at(static_cast<std::size_t>(i)); }
    float CellY(int column, int cell) {
        return Column(column).childList.at(static_cast<std::size_t>(cell)).child->anchoredPosition().y;
    }
    float ViewportY(int column = 0) { return Column(column).viewport->anchoredPosition().y; }
    // Physics steps of 0.02 s until the column rests (at most `limit`); the steps taken.
    int StepUntilStopped(int column = 0, int limit = 1000) {
        // The limit turns a column that never rests into a failed expectation in the caller rather
        // than an endless loop.
        int steps = 0;
        while (Column(column).state != State::STOPPED && steps < limit) {
            player.Step(0.02);
            ++steps;
        }
        return steps;
    }

    testsupport::SteppedPlayer player;
    ViewportRoll* roll = nullptr;
    std::vector<std::string> log;
};

TEST_F(ReelRoller, MeasureKeepsTheFirstViewportsSize) {
    ASSERT_TRUE(Make({100, 120}));
    // Despite the name nothing is averaged: heights of 100 and 120 give 100, not 110, and the page
    // height follows the first viewport as well.
    EXPECT_EQ(roll->GetAverageHeight(), 100.0f);
    EXPECT_EQ(roll->GetAverageWidth(), 80.0f);
    EXPECT_EQ(roll->pageHeight, 100.0f);
    EXPECT_EQ(roll->viewportList.size(), 2u);
    EXPECT_EQ(roll->stopSpeedCurve, nullptr);
}

TEST_F(ReelRoller, InitLaysOutUpwardOnlyForTwo) {
    struct Case {
        int direction;
        float sign;
    };
    // Direction 2 places cell 2 at -200, while 0 and 1 place it at +200. Column 1 is the one
    // examined, so the layout has to reach beyond the first column.
    for (const Case c : {Case{2, -1.0f}, Case{0, 1.0f}, Case{1, 1.0f}}) {
        ASSERT_TRUE(Make({100, 100}, 3));
        roll->LuaInit(c.direction);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(CellY(1, j), c.sign * 100.0f * j) << c.direction;
        // Columns are reported in order and their cells in child order, and at the start the
        // running index equals the child index.
        EXPECT_EQ(log, (std::vector<std::string>{"init 0,0,0", "init 0,1,1", "init 0,2,2", "init 1,0,0",
                                                 "init 1,1,1", "init 1,2,2"}));
        log.clear();
        engine::Object::DestroyImmediate(roll->gameObject());
    }
}

TEST_F(ReelRoller, RollingWrapsOneCellPerPageBoundary) {
    ASSERT_TRUE(Make());
    roll->Init(ViewportRollDirection::DOWN);
    log.clear();
    roll->Run(0, 1.0f);  // 100 units per second, 2 per physics step
    // Cell 0 is on display when the run starts, so its content is left alone and just the three
    // waiting cells are announced.
    EXPECT_EQ(log, (std::vector<std::string>{"change 0,1,1", "change 0,2,2", "change 0,3,3"}));
    EXPECT_TRUE(roll->GetIsRunning());
    player.StepFrames(125, 0.02);  // 2.5 pages
    EXPECT_FLOAT_EQ(Column().runDistance, 250.0f);
    // The boundary at 100 gives cell 0 the running index 0 + 4, and the one at 200 gives cell 1
    // the index 1 + 4. The end at 250 lies short of a third.
    EXPECT_EQ(log, (std::vector<std::string>{"change 0,1,1", "change 0,2,2", "change 0,3,3", "change 0,0,4",
                                             "change 0,1,5"}));
    // Half a page down: the cell of page 2 sits half out below, the others stack above it.
    EXPECT_EQ(CellY(0, 2), -50.0f);
    // Rolling down, a cell stands at its running index times 100 minus the run distance: 300 - 250
    // = 50 here, and 400 - 250 = 150 for cell 0, which now has index 4.
    EXPECT_EQ(CellY(0, 3), 50.0f);
    EXPECT_EQ(CellY(0, 0), 150.0f);
    EXPECT_EQ(CellY(0, 1), 250.0f);
    // The cells that took a new index were moved to the front of the drawing order.
    EXPECT_EQ(Column().childList[1].child->transform()->GetSiblingIndex(), 1);
}

TEST_F(ReelRoller, StopAndStepRunRestOnTheRightPage) {
    struct Case {
        const char* what;
        bool stepRun;
        float distance;  // pages rolled when Stop is called
        int count;
        float rest;  // pages
    };
    // Stop rounds the current page up and adds the count: 3.2 becomes 4 + 0, while 3.0 is already
    // whole and becomes 3 + 2. StepRun starts from zero and rests one page beyond its count, so a
    // count of 3 gives 4.
    const Case cases[] = {
        {"Stop(0) at 3.2", false, 3.2f, 0, 4.0f},
        {"Stop(2) at 3.0", false, 3.0f, 2, 5.0f},
        {"StepRun(0)", true, 0.0f, 0, 1.0f},
        {"StepRun(3)", true, 0.0f, 3, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Make());
        roll->Init(ViewportRollDirection::UP);
        if (c.stepRun) {
            roll->StepRun(0, 0.1f, c.count);
        } else {
            roll->Run(0, 0.1f);
            // Writing the distance directly puts the column at an exact page fraction, which whole
            // physics steps of 20 units could not reach for 3.2 pages and 0 steps taken.
            Column().runDistance = c.distance * 100.0f;
            roll->Stop(0, c.count);
        }
        EXPECT_EQ(Column().state, State::STOPPING);
        EXPECT_FLOAT_EQ(Column().stopToDistance, c.rest * 100.0f);
        StepUntilStopped();
        EXPECT_EQ(Column().state, State::STOPPED);
        EXPECT_FLOAT_EQ(Column().runDistance, c.rest * 100.0f);
        // The viewport itself moves during the overshoot, so it has to be back at zero for the
        // cells to line up at rest.
        EXPECT_EQ(ViewportY(), 0.0f);
        engine::Object::DestroyImmediate(roll->gameObject());
    }
}

TEST_F(ReelRoller, ACallToStopWhileStoppingMovesTheRestPage) {
    ASSERT_TRUE(Make());
    roll->Init(ViewportRollDirection::DOWN);
    roll->StepRun(0, 1.0f, 3);  // rest at 4 pages
    Column().runDistance = 150.0f;
    roll->Stop(0, 1);  // stopIndex 4 - ceiling(1.5) + 1
    EXPECT_FLOAT_EQ(Column().stopIndex, 3.0f);
    EXPECT_FLOAT_EQ(Column().stopToDistance, 300.0f);
    // The second call moves the end of the stop but keeps its beginning at 0, where StepRun
    // started, rather than taking the current 150.
    EXPECT_FLOAT_EQ(Column().stopFromDistance, 0.0f);
}

TEST_F(ReelRoller, TheViewportOvershootsByOneStepAndComesBack) {
    for (auto direction : {ViewportRollDirection::UP, ViewportRollDirection::DOWN}) {
        ASSERT_TRUE(Make());
        roll->Init(direction);
        roll->Run(0, 1.0f);
        roll->Stop(0, 0);  // no overshoot distance, back at the running speed
        std::vector<float> ys;
        while (Column().state != State::STOPPED && ys.size() < 200) {
            player.Step(0.02);
            // Positions are sampled from the turn-back phase on, the final resting step included.
            // The earlier phases leave no sample, so the list holds the overshoot alone.
            if (Column().state == State::STOPPING_BACK || Column().state == State::STOPPED)
                ys.push_back(ViewportY());
        }
        // One step at the running speed is 100 * 0.02 = 2 units, and the viewport goes out in the
        // direction of the roll: positive for up, negative for down.
        const float out = direction == ViewportRollDirection::UP ? 2.0f : -2.0f;
        EXPECT_EQ(ys, (std::vector<float>{0.0f, out, 0.0f}));
        // At rest every cell is reported in child order, then the column.
        ASSERT_GE(log.size(), 5u);
        // Only the tail is compared, since the log also holds the init and change entries from
        // earlier in the case. The size check above keeps end() - 5 inside the log.
        EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
                  (std::vector<std::string>{"stopped 0,0,0", "stopped 0,1,1", "stopped 0,2,2",
                                            "stopped 0,3,3", "all 0"}));
        log.clear();
        engine::Object::DestroyImmediate(roll->gameObject());
    }
}

TEST_F(ReelRoller, StopImmediatelyRestsOnlyStoppingColumns) {
    ASSERT_TRUE(Make({100, 100}));
    roll->Init(ViewportRollDirection::DOWN);
    roll->Run(0, 1.0f);
    roll->Run(1, 1.0f);
    player.StepFrames(10, 0.02);
    // Ten steps have moved the column to 20, so the current page rounds up to 1 and the count of 2
    // puts the rest at page 3, or 300. StopImmediately must jump to that same distance.
    roll->Stop(1, 2, 0.5f, 1.0f);
    log.clear();
    roll->StopImmediately();
    EXPECT_EQ(Column(0).state, State::RUNNING);
    EXPECT_EQ(Column(1).state, State::STOPPED);
    EXPECT_FLOAT_EQ(Column(1).runDistance, 300.0f);
    EXPECT_EQ(ViewportY(1), 0.0f);  // no overshoot
    EXPECT_EQ(log.back(), "all 1");
}

TEST_F(ReelRoller, IsRunningOnlyWhenEveryColumnRuns) {
    ASSERT_TRUE(Make({100, 100}));
    EXPECT_FALSE(roll->GetIsRunning());  // no columns before Init
    roll->Init(ViewportRollDirection::DOWN);
    roll->Run(0, 1.0f);
    // Column 1 has been laid out but not started, and one such column is enough to make the answer
    // false. A stopping column does the same further down.
    EXPECT_FALSE(roll->GetIsRunning());
    roll->Run(1, 1.0f);
    EXPECT_TRUE(roll->GetIsRunning());
    roll->Stop(1, 0);
    EXPECT_FALSE(roll->GetIsRunning());
    roll->ContinueRun(1);
    EXPECT_TRUE(roll->GetIsRunning());
    // Bad column indices are ignored.
    roll->Run(2, 1.0f);
    // With two columns the valid indices are 0 and 1, so -1 tries the lower bound, 2 and 7 the
    // upper. If the Stop had reached a real column, the check below would turn false.
    roll->Stop(-1, 0);
    roll->SetSpeedRate(7, 3.0f);
    EXPECT_TRUE(roll->GetIsRunning());
}

TEST_F(ReelRoller, SpeedRatesAreRecordedAndFloored) {
    ASSERT_TRUE(Make());
    roll->Init(ViewportRollDirection::DOWN);
    roll->Run(0, 1.0f);
    // The false flag applies the factor without recording it: the speed doubles to 200 while the
    // rate stays at 1, the value ContinueRun would go back to.
    roll->SetSpeedRate(0, 2.0f, false);
    EXPECT_FLOAT_EQ(Column().runningSpeed, 200.0f);
    EXPECT_FLOAT_EQ(Column().rate, 1.0f);
    roll->SetSpeedRate(0, -5.0f);
    EXPECT_FLOAT_EQ(Column().rate, 0.0001f);
    // NaN compares false with everything, so a plain less-than test would let it through. It has
    // to end at the floor as well: 100 * 0.0001 = 0.01.
    roll->SetSpeedRate(0, std::nanf(""));
    EXPECT_FLOAT_EQ(Column().runningSpeed, 0.01f);
    roll->SetSpeedRate(0, 3.0f);
    roll->Stop(0, 0);
    roll->ContinueRun(0);  // resumes at the recorded factor
    EXPECT_FLOAT_EQ(Column().runningSpeed, 300.0f);
}

// Past 214,748 units the positions, rounded to four decimals in float, stay
// on the page grid (through a 32-bit integer they would wrap).
TEST_F(ReelRoller, LongRunsStayAligned) {
    // Scaled by ten thousand this is 3,000,005,000, above the 32-bit limit of 2,147,483,647.
    EXPECT_FLOAT_EQ(ViewportRoll::GetPrecision(300000.5f), 300000.5f);
    EXPECT_FLOAT_EQ(ViewportRoll::GetPrecision(-1234567.0f), -1234567.0f);
    // Scaled up, this is 0.5 and goes to the even 0, whereas the 1.5 of the next line goes to 2.
    EXPECT_FLOAT_EQ(ViewportRoll::GetPrecision(0.00005f), 0.0f);  // half to even
    EXPECT_FLOAT_EQ(ViewportRoll::GetPrecision(0.00015f), 0.0002f);
    ASSERT_TRUE(Make());
    roll->Init(ViewportRollDirection::UP);
    roll->Run(0, 1.0f);
    // Starting 2 units short lets a single step land on page 3000. As 3000 is a multiple of 4,
    // cell 0 is on display there with the other three in child order below it.
    Column().runDistance = 299998.0f;
    player.Step(0.02);
    EXPECT_EQ(Column().runDistance, 300000.0f);
    EXPECT_EQ(Column().childList[0].realIndex, 3000);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(CellY(0, j), -100.0f * j);
    roll->Stop(0, 1);
    EXPECT_EQ(Column().stopToDistance, 300100.0f);
    StepUntilStopped();
    EXPECT_EQ(Column().runDistance, 300100.0f);
    // Page 3001 leaves remainder 1 for four cells, so cell 1 must be the one resting at zero.
    EXPECT_EQ(Column().childList[1].realIndex, 3001);
    EXPECT_EQ(CellY(0, 1), 0.0f);
}

TEST_F(ReelRoller, ANonPositivePageHeightOrDurationRollsNothing) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    ASSERT_TRUE(Make());
    roll->Init(ViewportRollDirection::DOWN);
    roll->Run(0, 0.0f);
    roll->StepRun(0, -1.0f, 2);
    EXPECT_EQ(Column().state, State::NONE);
    // One error comes from each refused call, and the column stays in the state Init gave it, so
    // neither call left a half-started run.
    EXPECT_EQ(capture.Lines(engine::LogLevel::Error).size(), 2u);

    roll->Run(0, 1.0f);
    // The height is taken away in the middle of a run. The column keeps its RUNNING state but does
    // not move, and the five steps and the Stop together add a single error line.
    roll->SetPageHeight(0.0f);
    player.StepFrames(5, 0.02);
    roll->Stop(0, 1);
    EXPECT_EQ(Column().state, State::RUNNING);
    EXPECT_EQ(Column().runDistance, 0.0f);
    EXPECT_EQ(capture.Lines(engine::LogLevel::Error).size(), 3u);  // one line for the run
    // No new Run is needed: the old run goes on at its old speed, 2 units in one step, and the
    // Stop made meanwhile has left no trace.
    roll->SetPageHeight(100.0f);
    player.Step(0.02);
    EXPECT_FLOAT_EQ(Column().runDistance, 2.0f);
}

// A callback that rebuilds the columns in the middle of a step ends that walk
// instead of reading the records it replaced.
TEST_F(ReelRoller, ACallbackThatRebuildsTheColumnsEndsTheWalk) {
    ASSERT_TRUE(Make({100, 100}));
    roll->Init(ViewportRollDirection::DOWN);
    roll->Run(0, 0.1f);
    roll->Run(1, 0.1f);
    int rebuilds = 0;
    // The hook is replaced after both Run calls because Run itself reports content changes, and
    // the rebuild would then happen outside a physics step. The counter lets the first call alone
    // rebuild.
    roll->cOnPageContentChange = [this, &rebuilds](int, int, int, engine::RectTransform*) {
        if (rebuilds++ == 0) roll->Init(ViewportRollDirection::UP);
    };
    // At 20 units per step the first boundary comes after five steps. Init leaves both columns
    // unstarted, so the remaining steps cause no further change and the counter stays at 1.
    player.StepFrames(20, 0.02);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(Column(0).state, State::NONE);
    EXPECT_EQ(Column(1).state, State::NONE);
    // Cell 3 of the second column stands exactly where the upward layout put it, so the
    // interrupted walk did not go on to move the new records.
    EXPECT_EQ(CellY(1, 3), -300.0f);
}

}  // namespace
