/*
 * Checks a number display whose digits roll when its value changes. Each slot owns two text cells,
 * one shown and one waiting below. An update writes the new character into the waiting cell, and
 * at the end of the frame the two trade places and are moved by a pair of tweens. The tests
 * therefore call SetNumber, step a frame of zero length to see the starting state, and then step
 * real time for the result. The component is built from a template text, as its cell lists are
 * filled through references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/reel/JumpingNumberTextComponent.h"

namespace {

using SenmorGame::JumpingNumberTextComponent;
using Mode = JumpingNumberTextComponent::AlignMode;

// Three slots of digits 14 wide (font size 25), in a 100 x 40 rectangle.
// Shown slot k starts at x = 30 - 30k; the hidden cells wait 40 below. Slot 0's
// shown cell and slot 1's hidden cell carry a UI effect.
std::string DigitsTemplate(Mode mode) {
    std::string cells;
    // Appends one cell, with a comma in front of all but the first. The ids given here are what
    // the template's two lists refer to.
    auto cell = [&](const char* name, int id, float x, float y, bool effect) {
        cells += std::string(cells.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "id": )" +
                 std::to_string(id) +
                 R"(, "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [)" +
                 std::to_string(x) + ", " + std::to_string(y) +
                 R"(]}}, {"type": "Text", "fields": {"fontSize": 25}})" +
                 (effect ? R"(, {"type": "UIEffect"})" : "") + "]}";
    };
    // Slot 0 is the rightmost digit and slot 2 the leftmost. The temporary name lives until the
    // call has returned, so passing its pointer is enough.
    for (int k = 0; k < 3; ++k) cell(("N" + std::to_string(k)).c_str(), 10 + k, 30.0f - 30.0f * k, 0, k == 0);
    for (int k = 0; k < 3; ++k)
        cell(("H" + std::to_string(k)).c_str(), 20 + k, 30.0f - 30.0f * k, -40, k == 1);
    // The references 10 to 12 must match the shown cells and 20 to 22 the hidden ones, slot by
    // slot.
    return R"({"name": "Digits", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 40]}},
        {"type": "JumpingNumberTextComponent", "fields": {
           "_numbers": [{"ref": 10}, {"ref": 11}, {"ref": 12}],
           "_unactiveNumbers": [{"ref": 20}, {"ref": 21}, {"ref": 22}],
           "_rollingDuration": 0.05, "_rollingDurationSecondText": 0.1, "_speed": 1, "_delay": 0.008,
           "alignMode": )" +
           std::to_string(static_cast<int>(mode)) + R"(}}],
        "children": [)" +
           cells + "]}";
}

class RollingDigits : public ::testing::Test {
protected:
    // Records a failure and still returns null if the template yields no component, so each test
    // stops itself before using the pointer.
    JumpingNumberTextComponent* Make(Mode mode) {
        engine::GameObject* go = testsupport::InstantiateFromBundle(DigitsTemplate(mode));
        auto* digits = go ? go->GetComponent<JumpingNumberTextComponent>() : nullptr;
        EXPECT_NE(digits, nullptr);
        return digits;
    }
    // Reads from slot 2 down to slot 0, which is left to right on screen, with "_" for an empty
    // cell.
    static std::string Shown(const JumpingNumberTextComponent& d) {
        std::string s;
        for (int k = 2; k >= 0; --k) s += d._numbers[k]->text().empty() ? "_" : d._numbers[k]->text();
        return s;
    }
    static engine::Vector2 At(const engine::Ref<engine::Text>& t) {
        return t->rectTransform()->anchoredPosition();
    }

    testsupport::SteppedPlayer player;
};

TEST_F(RollingDigits, TemplateSetsTheCellsSizeAndEffects) {
    auto* d = Make(Mode::Right);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->alignMode, Mode::Right);
    EXPECT_EQ(d->_numbers.size(), 3u);
    EXPECT_EQ(d->_numbers[2]->gameObject()->name(), "N2");
    EXPECT_EQ(d->_unactiveNumbers[0]->gameObject()->name(), "H0");
    EXPECT_EQ(d->_numberSize, engine::Vector2(100, 40));
    // One effect per list, though they sit on different slots: empty cells are left out, so an
    // index here is not a slot number.
    ASSERT_EQ(d->_numbersUIEffects.size(), 1u);
    ASSERT_EQ(d->_unactiveNumbersUIEffects.size(), 1u);
    d->SetGrey(true);
    // Grey sets both factors to 0 and normal sets both to 1; the four checks spread over the two
    // lists and the two factors.
    EXPECT_EQ(d->_numbersUIEffects[0]->effectFactor(), 0.0f);
    EXPECT_EQ(d->_unactiveNumbersUIEffects[0]->colorFactor(), 0.0f);
    d->SetGrey(false);
    EXPECT_EQ(d->_numbersUIEffects[0]->colorFactor(), 1.0f);
    EXPECT_EQ(d->_unactiveNumbersUIEffects[0]->effectFactor(), 1.0f);
}

// 109 -> 110: only the last two characters roll; Center starts with the
// leading changed one, Left and Right with the trailing one.
TEST_F(RollingDigits, OneHundredNineToOneHundredTenInEachMode) {
    struct Case {
        Mode mode;
        int firstSlot;     // rolls for 0.05 s at once
        int secondSlot;    // rolls for 0.1 s after 0.008 s
        float x2, x1, x0;  // the cells' places once laid out
    };
    // Places follow from the 14-wide digits. Left starts at the first slot's -30 and adds 14,
    // Right ends at 30 and subtracts 14, and Center puts the middle digit at 0.
    const Case cases[] = {
        {Mode::Center, 1, 0, -14, 0, 14},
        {Mode::Left, 0, 1, -30, -16, -2},
        {Mode::Right, 0, 1, 2, 16, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* d = Make(c.mode);
        ASSERT_NE(d, nullptr);
        d->SetNumber("109", false);
        player.Step(0.02);
        EXPECT_EQ(Shown(*d), "109");
        // Without rolling, the number is simply written and no tween is made.
        EXPECT_TRUE(d->_tweenerfadeout.empty());

        d->SetNumber("110", true);
        EXPECT_EQ(Shown(*d), "109");  // the new characters wait in the hidden cells
        // A frame of zero length runs the pending work without moving the tweens, so their first
        // positions can be read.
        player.Step(0.0);             // laid out and started at the end of the frame
        // The lists have been swapped: _numbers now holds the incoming cells and _unactiveNumbers
        // the outgoing ones.
        EXPECT_EQ(Shown(*d), "110");
        ASSERT_EQ(d->_tweenerfadeout.size(), 2u);
        ASSERT_EQ(d->_tweenerfadein.size(), 2u);
        EXPECT_FLOAT_EQ(d->_tweenerfadein.at(c.firstSlot)->duration(), 0.05f);
        EXPECT_FLOAT_EQ(d->_tweenerfadein.at(c.firstSlot)->delay(), 0.0f);
        EXPECT_FLOAT_EQ(d->_tweenerfadeout.at(c.secondSlot)->duration(), 0.1f);
        EXPECT_FLOAT_EQ(d->_tweenerfadeout.at(c.secondSlot)->delay(), 0.008f);
        // The incoming cells start one cell below their place, the unchanged slot does not roll.
        EXPECT_EQ(At(d->_numbers[c.firstSlot]), engine::Vector2(c.firstSlot == 1 ? c.x1 : c.x0, -40));
        EXPECT_EQ(At(d->_numbers[2]), engine::Vector2(c.x2, 0));
        EXPECT_EQ(At(d->_unactiveNumbers[2]), engine::Vector2(c.x2, -40));

        // 0.2 s, longer than the slower slot's 0.008 + 0.1 s.
        player.StepFrames(10, 0.02);
        EXPECT_EQ(At(d->_numbers[1]), engine::Vector2(c.x1, 0));
        EXPECT_EQ(At(d->_numbers[0]), engine::Vector2(c.x0, 0));
        EXPECT_EQ(At(d->_unactiveNumbers[1]), engine::Vector2(c.x1, 40));  // rolled out upward
        EXPECT_EQ(At(d->_unactiveNumbers[0]), engine::Vector2(c.x0, 40));
        d->gameObject()->transform()->SetParent(nullptr);
        engine::Object::DestroyImmediate(d->gameObject());
    }
}

// A value that is too long is cut to three characters: Center and Left keep the first ones, Right
// the last. A short one fills from the left or, for Right, from the right, and the remaining slots
// are emptied.
TEST_F(RollingDigits, ValuesLongerOrShorterThanTheSlots) {
    struct Case {
        Mode mode;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {Mode::Center, "12345", "123"}, {Mode::Left, "12345", "123"}, {Mode::Right, "12345", "345"},
        {Mode::Center, "7", "7__"},     {Mode::Left, "7", "7__"},     {Mode::Right, "7", "__7"},
        {Mode::Center, "", "___"},      {Mode::Right, "", "___"},
    };
    for (const Case& c : cases) {
        auto* d = Make(c.mode);
        ASSERT_NE(d, nullptr);
        d->SetNumber(c.value, false);
        player.Step(0.02);
        EXPECT_EQ(Shown(*d), c.shown) << static_cast<int>(c.mode) << " " << c.value;
        engine::Object::DestroyImmediate(d->gameObject());
    }
}

TEST_F(RollingDigits, OnlyTheLastUpdateOfAFrameRollsAndARollingSlotJumpsToItsEnd) {
    auto* d = Make(Mode::Center);
    ASSERT_NE(d, nullptr);
    d->SetNumber("100", false);
    player.Step(0.02);
    d->SetNumber("555", true);
    d->SetNumber("101", true);  // the routine of "555" is stopped before it runs
    player.Step(0.0);
    EXPECT_EQ(Shown(*d), "101");
    // From 100 to 101 only slot 0 changes. Had "555" been run, all three slots would have tweens.
    ASSERT_EQ(d->_tweenerfadein.size(), 1u);
    // Keeps the tween itself, because the map entry for slot 0 is about to be replaced.
    const engine::TweenPtr first = d->_tweenerfadein.at(0);

    d->SetNumber("102", true);  // slot 0 changes again while it still rolls
    player.Step(0.0);
    // No time has passed, so the first roll can only be complete because the new one forced it to
    // its end.
    EXPECT_TRUE(first->IsComplete());
    EXPECT_NE(d->_tweenerfadein.at(0), first);
    EXPECT_EQ(Shown(*d), "102");
}

TEST_F(RollingDigits, AnInactiveComponentWritesTheTextsButRollsNothing) {
    auto* d = Make(Mode::Left);
    ASSERT_NE(d, nullptr);
    d->SetNumber("100", false);
    player.Step(0.02);
    d->set_enabled(false);
    d->SetNumber("123", true);
    // Frames in which a roll would have started, had the disabled component scheduled one.
    player.StepFrames(3, 0.02);
    EXPECT_EQ(Shown(*d), "100");
    // The new text waits in the hidden cell. With no roll there is no swap, so the old number
    // stays on show.
    EXPECT_EQ(d->_unactiveNumbers[1]->text(), "2");
    EXPECT_TRUE(d->_tweenerfadein.empty());
}

}  // namespace
