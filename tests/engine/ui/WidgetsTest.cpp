/*
 * Drives toggles, sliders, input fields and scroll views with injected pointer and text input,
 * then checks both their state and the notices they send. Each test builds a stepped player and
 * then a UI screen, places rectangles by centre and size in screen pixels, and records callbacks
 * in vectors so that their number and order can be compared. Pointer events act at once, while the
 * scroll tests also step frames before they read the result. The scroll tests share a fixture
 * because their geometry decides the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "support/SteppedPlayer.h"
#include "support/UiTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector2;

TEST(UiToggle, ClicksFlipAndGroupsKeepOneOn) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    // The group exists from the start, but the toggles join it only after the first click, so that
    // click can still switch a off.
    auto* group = ui.canvasObject->AddComponent<engine::ToggleGroup>();
    auto* a = ui.Rect("a", 100, 100, 50, 50)->AddComponent<engine::Toggle>();
    auto* b = ui.Rect("b", 200, 100, 50, 50)->AddComponent<engine::Toggle>();
    std::vector<std::string> log;
    // Both listeners write to the same log, which makes the order of notices across the two
    // toggles visible.
    a->onValueChanged().AddListener([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
    b->onValueChanged().AddListener([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });

    ui.events->InjectClick({100, 100});  // a was on: off
    EXPECT_FALSE(a->isOn());
    // Joining while b is still on leaves a off, and neither set_group call adds a log entry.
    a->set_group(group);
    b->set_group(group);                 // b is on
    ui.events->InjectClick({100, 100});  // a on, b off
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    // A click on the toggle that is on would leave the group with none on, so it changes nothing
    // and sends nothing: the log holds a single "a1".
    ui.events->InjectClick({100, 100});  // the group keeps a on
    EXPECT_TRUE(a->isOn());
    b->SetIsOnWithoutNotify(true);
    // The others turn off before the new one reports; a change without notice tells no one.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1"}));
    EXPECT_FALSE(a->isOn());
}

TEST(UiSlider, PressAndDragSetTheValueAlongItsRectangle) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("slider", 200, 100, 200, 20);  // x 100..300
    auto* slider = go->AddComponent<engine::Slider>();
    slider->set_maxValue(10.0f);
    std::vector<float> values;
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    // The value is the pointer's share of the width times the range: (150 - 100) / 200 * 10 = 2.5.
    // At x 250 it is 7.5, and at x 400 the share of 1.5 is cut to 1, giving 10.
    ui.events->InjectPointerDown({150, 100});
    ui.events->InjectPointerMove({250, 100});
    ui.events->InjectPointerMove({400, 100});  // clamped at the end
    ui.events->InjectPointerUp({400, 100});
    // The press and the two moves each report once; the release at the same place adds nothing.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[0], 2.5f);
    EXPECT_FLOAT_EQ(values[1], 7.5f);
    EXPECT_FLOAT_EQ(values[2], 10.0f);
    slider->set_wholeNumbers(true);
    // Rounded to 3 before it is stored. This is the fourth and last notice the test counts.
    slider->set_value(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    slider->SetValueWithoutNotify(7.0f);
    slider->set_value(7.0f);  // unchanged: no notice
    EXPECT_EQ(values.size(), 4u);
    // 7 in the range 0 to 10.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

TEST(UiSlider, FillAndHandleFollowTheValue) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* go = ui.Rect("slider", 200, 100, 200, 20);
    auto* fill = ui.Rect("fill", 200, 100, 200, 20, go, false)->GetComponent<engine::RectTransform>();
    auto* slider = go->AddComponent<engine::Slider>();
    slider->set_fillRect(fill);
    slider->set_value(0.25f);
    // With the default direction the fill starts at the left edge, so its right anchor equals the
    // normalized value.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    // The direction is a plain field, so the anchors are checked only after the next set_value has
    // laid out the fill again.
    slider->direction = engine::Slider::Direction::RightToLeft;
    slider->set_value(0.5f);
    // Filling from the right at 0.5 moves the left anchor to 1 - 0.5 and pins the right one at 1.
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

TEST(UiInputField, EditsWhileSelectedAndEndsOnDeselect) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* field = ui.Rect("field", 100, 100, 200, 40)->AddComponent<engine::InputField>();
    auto* shown =
        ui.Rect("shown", 100, 100, 200, 40, field->gameObject(), false)->AddComponent<engine::Text>();
    field->set_textComponent(shown);
    // The limit counts characters and not bytes. The accented letter below takes two bytes in
    // UTF-8, so the four characters kept are five bytes long.
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });

    // Text that arrives before the field is selected is dropped and sends no notice, which is why
    // the list of changes below starts with the later text.
    field->InjectText("ignored");  // not editing yet
    ui.events->InjectClick({100, 100});
    EXPECT_TRUE(field->isFocused());
    field->InjectText("h\xC3\xA9llo");  // cut at four characters
    field->InjectBackspace();
    EXPECT_EQ(shown->text(), "h\xC3\xA9l");
    // The field covers x 0..200 and y 80..120, so this click lands outside it and ends the edit.
    ui.events->InjectClick({600, 500});  // elsewhere: deselected
    EXPECT_FALSE(field->isFocused());
    // One injected string gives one change notice, already cut to the limit, and the backspace
    // gives the second. Deselecting reports only to onEndEdit, with the final text.
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9ll", "h\xC3\xA9l"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9l"}));
}

TEST(UiInputField, ContentTypesFilterTheText) {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    auto* field = ui.Rect("field", 100, 100, 200, 40)->AddComponent<engine::InputField>();
    struct Case {
        engine::InputField::ContentType type;
        const char* in;
        const char* out;
    } cases[] = {
        {engine::InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
        {engine::InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {engine::InputField::ContentType::Alphanumeric, "a b_1", "ab1"},
        {engine::InputField::ContentType::Standard, "a\nb", "ab"},
    };
    // The type is set before the text because the filter works on text as it is set. A minus
    // counts only at the front, so "-12a-3" becomes "-123"; only the first decimal point stays, so
    // "1.2.3" becomes "1.23". Alphanumeric drops the space and the underscore, and Standard drops
    // the line break.
    for (const auto& c : cases) {
        field->contentType = c.type;
        field->set_text(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
    }
    field->contentType = engine::InputField::ContentType::Password;
    auto* shown =
        ui.Rect("shown", 100, 100, 200, 40, field->gameObject(), false)->AddComponent<engine::Text>();
    field->set_textComponent(shown);
    field->set_text("secret");
    // The text component receives one asterisk for each character of the password.
    EXPECT_EQ(shown->text(), "******");
}

// A vertical scroll view holding one button, ready for pointer input. The player is declared
// before the screen, so it is built first and destroyed last. The content is 400 px taller than
// the viewport, and that distance is the full scroll range: its anchored y runs from -200 at the
// top to 200 at the bottom.
struct ScrollFixture {
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    GameObject* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Button* button = nullptr;
    std::vector<Vector2> changes;

    ScrollFixture() {
        // A 200 x 200 viewport at the screen's (100..300, 100..300), content 200 x 600 aligned at its top.
        view = ui.Rect("view", 200, 200, 200, 200);
        // Centred at y 0 with a height of 600, the content spans -300..300, so its top edge meets
        // the viewport's top at 300. Measured from the viewport's centre at y 200, that is an
        // anchored y of -200.
        auto* contentGo = ui.Rect("content", 200, 0, 200, 600, view, false);
        content = contentGo->GetComponent<engine::RectTransform>();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->set_content(content);
        scroll->horizontal = false;
        // Without inertia the content does not glide on after a release, so the final position
        // depends only on the drag.
        scroll->inertia = false;
        button = ui.Rect("item", 200, 250, 100, 50, contentGo)->AddComponent<engine::Button>();
        // The listener keeps this fixture's address, so the fixture must stay where it was built.
        scroll->onValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
        // This settling frame sends no notice: the drag test later expects exactly one entry in
        // the list.
        player.Step(0.02);
    }
};

TEST(UiScrollRect, ADragMovesTheContentAndTakesTheClickFromAButtonInIt) {
    ScrollFixture f;
    f.scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    int clicks = 0;
    f.button->onClick().AddListener([&] { ++clicks; });
    EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 1.0f);
    // The drag starts once the pointer is 10 px away; from there the content follows it.
    f.ui.events->InjectPointerDown({200, 250});
    // 11 px is past the threshold, so the drag begins here, and this point rather than the press
    // is where the movement is measured from.
    f.ui.events->InjectPointerMove({200, 261});
    f.ui.events->InjectPointerMove({200, 461});
    f.ui.events->InjectPointerUp({200, 461});
    f.player.Step(0.02);
    EXPECT_EQ(clicks, 0);
    // From 261 to 461 is 200 px, so y goes from -200 to 0, which is half of the 400 px range.
    EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 0.5f);
    // One notice for the whole drag, seen after a single frame.
    ASSERT_EQ(f.changes.size(), 1u);
    EXPECT_FLOAT_EQ(f.changes[0].y, 0.5f);
    // Dragging past the end stops at the bottom.
    f.ui.events->InjectPointerDown({200, 150});
    f.ui.events->InjectPointerMove({200, 161});
    // The pointer travels 439 px but only 200 px of content are left, so y stops at 200.
    f.ui.events->InjectPointerMove({200, 600});
    f.ui.events->InjectPointerUp({200, 600});
    f.player.Step(0.02);
    EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(f.content->anchoredPosition().y, 200.0f);
    // A tap without moving is the button's click.
    f.scroll->set_verticalNormalizedPosition(1.0f);
    f.player.Step(0.02);
    f.ui.events->InjectClick({200, 250});
    EXPECT_EQ(clicks, 1);
}

// The movement type is left as the fixture creates it, which is the elastic one.
TEST(UiScrollRect, ElasticOvershootSpringsBackAfterRelease) {
    ScrollFixture f;
    f.ui.events->InjectPointerDown({200, 250});
    f.ui.events->InjectPointerMove({200, 239});
    f.ui.events->InjectPointerMove({200, 139});  // pulls the top edge 100 px down, with resistance
    const float pulled = f.content->anchoredPosition().y;
    // Following the pointer fully would give -300 and clamping would give -200; resistance leaves
    // the content strictly between them.
    EXPECT_LT(pulled, -200.0f);
    EXPECT_GT(pulled, -300.0f);
    f.ui.events->InjectPointerUp({200, 139});
    // 60 frames of 0.02 s give the spring 1.2 s to settle within half a pixel of the top position.
    f.player.StepFrames(60, 0.02);
    EXPECT_NEAR(f.content->anchoredPosition().y, -200.0f, 0.5f);
    EXPECT_FALSE(f.changes.empty());
}

}  // namespace
