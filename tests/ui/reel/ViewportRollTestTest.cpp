/*
 * Drives the demo component through its on-screen buttons and checks the effect on the reel and on
 * the cell texts. The template links the demo to the roll, and instantiating it is enough to have
 * the columns measured, laid out and filled. From then on the test presses a button by name, steps
 * the physics and reads the column records. The button presses build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/GUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/reel/ReelComponents.h"
#include "ui/reel/ViewportRoll.h"
#include "ui/reel/ViewportRollTest.h"

namespace {

using State = ViewportRoll::ViewportRollState;

// Two columns of three 90-tall cells, each cell with a child "Text".
std::string DemoTemplate() {
    std::string columns;
    for (int x = 0; x < 2; ++x) {
        std::string cells;
        for (int y = 0; y < 3; ++y)
            cells += std::string(y ? "," : "") + R"({"name": "c)" + std::to_string(y) +
                     R"(", "components": [{"type": "RectTransform"}], "children": [
                        {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
        // Columns get the ids 10 and 11, which the viewport list below refers to, while id 1 is
        // the roll that the demo's scroll field points at.
        columns +=
            std::string(x ? "," : "") + R"({"name": "col)" + std::to_string(x) + R"(", "id": )" +
            std::to_string(10 + x) +
            R"(, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [60, 90]}}], "children": [)" +
            cells + "]}";
    }
    return R"({"name": "Demo", "components": [{"type": "RectTransform"},
        {"type": "ViewportRoll", "id": 1, "fields": {"viewportList": [{"ref": 10}, {"ref": 11}]}},
        {"type": "ViewportRollTest", "fields": {"scroll": {"ref": 1}}}],
      "children": [)" +
           columns + "]}";
}

std::string TextOf(ViewportRoll& roll, int x, int y) {
    // A cell, child or label that is not there yields "?", so the comparison fails with a readable
    // value instead of a null access.
    auto* cell =
        roll.voList.at(static_cast<std::size_t>(x)).childList.at(static_cast<std::size_t>(y)).child.Get();
    engine::Transform* text = cell ? cell->transform()->Find("Text") : nullptr;
    auto* label = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
    return label ? label->text() : "?";
}

TEST(ViewportRollDemo, ItsButtonsDriveEveryColumnAndItsCallbacksFillTheCells) {
    testsupport::SteppedPlayer player;
    RegisterReelComponents();
    engine::GameObject* go = testsupport::InstantiateFromBundle(DemoTemplate());
    ASSERT_NE(go, nullptr);
    auto* demo = go->GetComponent<ViewportRollTest>();
    auto* roll = go->GetComponent<ViewportRoll>();
    ASSERT_NE(demo, nullptr);
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(demo->dataList.size(), 10u);
    EXPECT_FLOAT_EQ(demo->stopDuration, 0.7f);
    EXPECT_FLOAT_EQ(roll->pageHeight, 30.0f);  // a third of the measured height
    // No Init is called here: the demo has already set up the roll, and its callback has written
    // the index into the cell.
    EXPECT_EQ(TextOf(*roll, 1, 2), "2");
    EXPECT_FLOAT_EQ(roll->voList[0].childList[2].child->anchoredPosition().y, -60.0f);  // laid out upward

    // The press has to come before OnGUI, because that call is where the demo looks for pressed
    // buttons. Nothing else in the test calls it.
    auto press = [&](const char* button) {
        engine::GUI::Press(button);
        demo->OnGUI();
    };
    press("Run");
    EXPECT_TRUE(roll->GetIsRunning());
    press("AddSpeed1");
    EXPECT_FLOAT_EQ(roll->voList[1].runningSpeed, 600.0f);  // 30 per 0.1 s, twice
    press("StopImmediately");                               // nothing is stopping yet
    EXPECT_TRUE(roll->GetIsRunning());
    player.StepFrames(5, 0.02);
    press("Stop");
    player.StepFrames(40, 0.02);
    EXPECT_EQ(roll->voList[0].state, State::STOPPED);
    EXPECT_EQ(roll->voList[1].state, State::STOPPED);

    press("RunStop1");  // two pages to rest; the wrapped cell shows "S" while stopping
    EXPECT_EQ(roll->voList[0].state, State::STOPPING);
    player.StepFrames(60, 0.02);  // 0.6 per step: past the first page
    // After 60 steps the distance is 36, past the boundary at 30 but short of 60. Cell 0 has
    // therefore wrapped and shows the stopping text, while cell 1 still has its old one.
    EXPECT_EQ(TextOf(*roll, 0, 0), "S");
    EXPECT_EQ(TextOf(*roll, 0, 1), "1");
    // The remaining 24 units need about 40 steps, and the others leave room for the column to
    // settle. It ends on two pages of 30.
    player.StepFrames(200, 0.02);
    EXPECT_EQ(roll->voList[0].state, State::STOPPED);
    EXPECT_FLOAT_EQ(roll->voList[0].runDistance, 60.0f);
}

}  // namespace
