/*
 * Exercises the pointer components the way a player would: pointer events are injected into a test
 * screen, frames are stepped by hand, and scales, overlays, raycast hits or notes are checked.
 * Some handlers are also called directly, from C++ or Lua, to cover states that injected events
 * don't reach. Screen resolution and time scale are global, so the tests that change them put them
 * back. Coordinates are screen pixels, and most rectangles are centred on (400, 300).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/widgets/Button.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiLuaFixture.h"
#include "support/UiTestSupport.h"
#include "ui/pointer/ButtonAlphaHitHandler.h"
#include "ui/pointer/ButtonDragHandle.h"
#include "ui/pointer/ButtonEffect.h"
#include "ui/pointer/ButtonHover.h"
#include "ui/pointer/ButtonLongPress.h"
#include "ui/pointer/ButtonScale.h"
#include "ui/pointer/ClickEffect.h"
#include "ui/pointer/ImageRaycastFilter.h"
#include "ui/pointer/IrregularButton.h"
#include "ui/pointer/UIAdaptation.h"
#include "ui/pointer/UIEventDeliverer_PointerClick.h"
#include "ui/pointer/UIEventDeliverer_PointerDown.h"

namespace {

using engine::Vector3;

// The expected sizes keep the ratio 1280 : 720 and drop fractions. 2340 x 1080 at a height of 720
// is 1560 wide, and 1560 x 720 / 1280 = 877.5 becomes 877. On the narrower 1024 x 768 the width of
// 1280 leads instead: the height is 960, and the width grows to 1706.
TEST(UIAdaptationTest, KeepsTheDesignAspectScaledToTheScreenInSinglePrecision) {
    testsupport::SteppedPlayer player;
    struct Case {
        int w, h, width, height;
    };
    const Case cases[] = {
        {1920, 1080, 1280, 720},
        {2400, 1080, 1600, 900},
        {1024, 768, 1706, 960},
        {2340, 1080, 1560, 877},
        {0, 0, 0, 0},  // no screen: 0/0 reaches the integers as 0
    };
    for (const Case& c : cases) {
        // Set before the component is added: the sizes are checked right after AddComponent, with
        // no frame in between.
        engine::Screen::SetResolution(c.w, c.h);
        auto* go = engine::GameObject::Create("panel");
        auto* rt = go->AddComponent<engine::RectTransform>();
        auto* a = go->AddComponent<UIAdaptation>();
        ASSERT_TRUE(rt != nullptr && a != nullptr);
        EXPECT_EQ(a->Target_Width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(a->Target_Height, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(rt->sizeDelta(),
                  engine::Vector2(static_cast<float>(c.width), static_cast<float>(c.height)));
    }
    // The last case leaves a screen of 0 x 0, which later tests would otherwise inherit.
    engine::Screen::ResetToDefaults();
}

class PointerTest : public ::testing::Test {
protected:
    testsupport::SteppedPlayer player;
    testsupport::UiScreen ui;
    // A blank event for calling handlers directly, without going through the event system.
    engine::PointerEventData data;
};

// Records when the long press fires, in milliseconds after the press, for a hold that is too
// short, a single shot and a repeating one.
TEST_F(PointerTest, LongPressRaisesAfterTheHoldAndThenAtTheRepeatRateUntilRelease) {
    struct Case {
        bool repeat;
        double hold;
        std::vector<int> at;  // milliseconds after the press
    };
    // The first call comes after 500 ms and repeats follow every 200 ms. A hold of 1.2 s ends
    // before the one due at 1300.
    const Case cases[] = {{false, 0.4, {}}, {false, 0.6, {500}}, {true, 1.2, {500, 700, 900, 1100}}};
    for (const Case& c : cases) {
        auto* go = ui.Rect("press", 400, 300, 100, 100);
        auto* press = go->AddComponent<DravikGame::ButtonLongPress>();
        press->isRepeat = c.repeat;
        std::vector<int> at;
        const double start = engine::Time::timeAsDouble();
        press->onLongPress.AddListener([&] {
            // Rounding to whole milliseconds removes the small errors that build up from adding
            // 0.02 many times.
            at.push_back(static_cast<int>(std::lround((engine::Time::timeAsDouble() - start) * 1000)));
        });
        // This frame separates the creation from the press, which is why the recorded times are
        // shifted below.
        player.Step(0.02);
        ui.events->InjectPointerDown({400, 300});
        const double pressed = engine::Time::timeAsDouble();
        while (engine::Time::timeAsDouble() - pressed < c.hold - 1e-9) player.Step(0.02);
        ui.events->InjectPointerUp({400, 300});
        // Another second without the pointer down, so a repeat that outlived the release would
        // show up.
        player.StepFrames(50, 0.02);
        for (int& ms : at) ms -= static_cast<int>(std::lround((pressed - start) * 1000));
        EXPECT_EQ(at, c.at) << c.hold;
        // The next case puts its object in the same place and must be the only one there to
        // receive the press.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(PointerTest, ButtonEffectScalesAndShowsItsOverlayOnlyWhileActive) {
    auto* go = ui.Rect("button", 400, 300, 100, 100);
    auto* overlay = ui.Rect("overlay", 400, 300, 100, 100, go);
    overlay->SetActive(false);
    // The odd z value shows that only x and y are scaled and that the release restores all three.
    go->transform()->set_localScale({1.0f, 1.0f, 3.0f});
    auto* effect = go->AddComponent<ButtonEffect>();
    effect->Image = overlay;
    effect->num = 1.2f;
    ui.events->InjectPointerDown({400, 300});
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.2f, 1.2f, 3.0f));
    EXPECT_TRUE(overlay->activeSelf());
    ui.events->InjectPointerUp({400, 300});
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 3.0f));
    EXPECT_FALSE(overlay->activeSelf());

    go->SetActive(false);
    // On an inactive object the handler must change neither the scale nor the overlay.
    effect->OnPointerDown(data);  // as a script would call it
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 3.0f));
    EXPECT_FALSE(overlay->activeSelf());
    go->SetActive(true);
    // This switch governs the scaling alone; the overlay still appears.
    effect->isChangeScale = false;
    effect->OnPointerDown(data);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 3.0f));
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(PointerTest, ButtonHoverScalesTheTargetGraphicWhileThePointerIsOver) {
    auto* go = ui.Rect("button", 400, 300, 100, 100);
    auto* graphic = ui.Rect("graphic", 400, 300, 50, 50, go);
    auto* button = go->AddComponent<engine::Button>();
    // The graphic is a child and not the button's own object, so the check shows which of the two
    // is scaled.
    button->set_targetGraphic(graphic->GetComponent<engine::Image>());
    go->AddComponent<ButtonHover>();
    player.Step();
    ui.events->InjectPointerMove({420, 300});
    EXPECT_EQ(graphic->transform()->localScale(), Vector3(1.05f, 1.05f, 1.05f));
    // Well outside the button, which spans 350 to 450 in x; leaving sets the scale back to 1.
    ui.events->InjectPointerMove({700, 500});
    EXPECT_EQ(graphic->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(PointerTest, ButtonScaleEndsAtTheCurveEndAfterItsRealDurationAlsoWhenTheGameIsPaused) {
    // With a time scale of 0 the game clock stands still, so the run passes only if it counts real
    // time.
    for (float timeScale : {1.0f, 0.0f}) {
        auto* go = engine::GameObject::Create("scaled");
        auto* scale = go->AddComponent<ButtonScale>();
        // The curve's time axis is the share of fadeDuration that has passed: its key at 1 is
        // reached after 0.5 s.
        scale->fadeScale = engine::AnimationCurve{{0.0f, 1.0f}, {1.0f, 2.0f}};
        scale->fadeDuration = 0.5f;
        engine::Time::set_timeScale(timeScale);
        player.Step(0.02);
        scale->Run();
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
        player.StepFrames(10, 0.02);  // 0.2 s
        EXPECT_TRUE(scale->running) << timeScale;
        // Only bounds are checked on the way, so the test doesn't depend on the curve's shape
        // between its keys.
        const float mid = go->transform()->localScale().x;
        EXPECT_GT(mid, 1.0f) << timeScale;
        EXPECT_LT(mid, 2.0f) << timeScale;
        // 26 frames of 0.02 s pass the 0.5 s duration. The scale must then be the curve's end
        // exactly, not a value from the last frame before it.
        player.StepFrames(16, 0.02);  // 0.52 s
        EXPECT_FALSE(scale->running) << timeScale;
        EXPECT_EQ(go->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f)) << timeScale;
        // Reset applies the curve's value at its start, here 1.
        scale->Reset();
        EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
        engine::Time::set_timeScale(1.0f);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(PointerTest, ButtonScaleRunsWhenEnabledAndResetsWhenDisabledOnRequest) {
    auto* go = engine::GameObject::Create("scaled");
    // Inactive while the fields are filled in, so the enabling that matters comes when the curve
    // and both switches are already set.
    go->SetActive(false);
    auto* scale = go->AddComponent<ButtonScale>();
    scale->fadeScale = engine::AnimationCurve{{0.0f, 0.5f}, {1.0f, 3.0f}};
    scale->fadeDuration = 0.0f;  // 0/0: done at once
    scale->autoEnableRun = true;
    scale->autoDisableReset = true;
    go->SetActive(true);
    EXPECT_FALSE(scale->running);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.0f);
    // Being disabled applies the curve's start, 0.5, and not the scale the object had before the
    // run.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.5f);
}

// 2 x 1 pixels: the left one transparent, the right one opaque, shown 200 x 100 at x 300..500.
engine::Image* HalfTransparent(testsupport::UiScreen& ui, bool readable = true) {
    auto tex = std::make_shared<engine::Texture2D>(2, 1);
    tex->SetPixel(0, 0, {255, 255, 255, 0});
    tex->SetPixel(1, 0, {255, 255, 255, 255});
    // Done last, after both pixels have been written.
    if (!readable) tex->MakeNoLongerReadable();
    auto* image = ui.Rect("shape", 400, 300, 200, 100)->GetComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Create(tex, {0.0f, 0.0f, 2.0f, 1.0f}, {0.5f, 0.5f}));
    return image;
}

TEST_F(PointerTest, ImageRaycastFilterPassesClicksThroughTransparentPixels) {
    engine::Image* image = HalfTransparent(ui);
    // Starts with another type, to show that adding the filter switches the image to Simple.
    image->type = engine::Image::Type::Sliced;
    auto* filter = image->gameObject()->AddComponent<ImageRaycastFilter>();
    EXPECT_EQ(image->type, engine::Image::Type::Simple);
    const auto hits = [&](float x) { return !ui.events->RaycastAll({x, 300.0f}).empty(); };
    // x = 310 is 10 / 200 = 0.05 of the width and falls on the left pixel; 490 is 0.95 and falls
    // on the right one.
    EXPECT_FALSE(hits(310.0f));
    EXPECT_TRUE(hits(490.0f));
    filter->reversed = true;
    EXPECT_TRUE(hits(310.0f));
    EXPECT_FALSE(hits(490.0f));
    // Still reversed, so an active filter would refuse this point. Disabled, it no longer has a
    // say.
    filter->set_enabled(false);
    EXPECT_TRUE(hits(490.0f));
}

TEST_F(PointerTest, ImageRaycastFilterOnAZeroSizeRectangleReadsTheCornerPixel) {
    engine::Image* image = HalfTransparent(ui);
    image->rectTransform()->set_sizeDelta({0.0f, 0.0f});
    auto* filter = image->gameObject()->AddComponent<ImageRaycastFilter>();
    // 0 / 0 for the texture coordinates: read as 0, the transparent lower-left pixel.
    EXPECT_TRUE(ui.events->RaycastAll({400.0f, 300.0f}).empty());
    // The reversed filter turns the same point into a hit, which proves that the earlier miss came
    // from the pixel and not from the rectangle having no area.
    filter->reversed = true;
    EXPECT_FALSE(ui.events->RaycastAll({400.0f, 300.0f}).empty());
}

TEST_F(PointerTest, ImageRaycastFilterCountsAnUnreadableTextureAsAHit) {
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    engine::Image* image = HalfTransparent(ui, false);
    image->gameObject()->AddComponent<ImageRaycastFilter>();
    // This point is on the transparent side, so the hit can only come from the failed read, which
    // is logged as an error.
    EXPECT_FALSE(ui.events->RaycastAll({310.0f, 300.0f}).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not readable"));
}

TEST_F(PointerTest, AlphaHitHandlerAndIrregularButtonSetTheImageThreshold) {
    engine::Image* image = HalfTransparent(ui);
    auto* go = image->gameObject();
    auto* button = go->AddComponent<engine::Button>();
    button->set_targetGraphic(image);
    // The field is filled in after AddComponent and reaches the image by the end of the first
    // frame, so a value set in between still counts.
    go->AddComponent<ButtonAlphaHitHandler>()->_minimumThreshold = 0.3f;
    player.Step();
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.3f);
    EXPECT_TRUE(ui.events->RaycastAll({310.0f, 300.0f}).empty());

    auto* label = ui.Rect("label", 100, 100, 10, 10, nullptr, false)->AddComponent<engine::Text>();
    auto* irregular = go->AddComponent<IrregularButton>();
    irregular->text = label;
    // Takes effect on being added, without a frame, and replaces the 0.3 of the other component.
    // The last one to write the threshold wins.
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.1f);
    // On the opaque half; a click on the transparent half wouldn't reach the button.
    ui.events->InjectClick({490.0f, 300.0f});
    ui.events->InjectClick({490.0f, 300.0f});
    EXPECT_EQ(irregular->count, 2);
    // The label carries the running count, so the second click must have rewritten it.
    EXPECT_EQ(label->text(), "第2次按下按钮");
}

TEST_F(PointerTest, DeliverersHandTheEventToEachListedObjectInOrder) {
    std::vector<std::string> seen;
    // A local struct can't capture the test's variables, so each listener gets a pointer to the
    // shared list.
    struct Listener : engine::Behaviour, engine::IPointerClickHandler, engine::IPointerDownHandler {
        std::vector<std::string>* seen = nullptr;
        void OnPointerClick(engine::PointerEventData&) override {
            seen->push_back(gameObject()->name() + " click");
        }
        void OnPointerDown(engine::PointerEventData&) override {
            seen->push_back(gameObject()->name() + " down");
        }
    };
    auto* source = ui.Rect("source", 400, 300, 100, 100);
    auto* clicks = source->AddComponent<UIEventDeliverer_PointerClick>();
    auto* downs = source->AddComponent<UIEventDeliverer_PointerDown>();
    // Listed against the alphabet, so the result shows the order of the list and not of the names.
    for (const char* name : {"b", "a"}) {
        auto* target = engine::GameObject::Create(name);
        target->AddComponent<Listener>()->seen = &seen;
        clicks->eventHandlers.emplace_back(target);
        downs->eventHandlers.emplace_back(target);
    }
    ui.events->InjectClick({400, 300});
    // The injected click includes the press. Both targets hear "down" before either hears "click".
    EXPECT_EQ(seen, (std::vector<std::string>{"b down", "a down", "b click", "a click"}));
}

class PointerLuaTest : public UiLuaFixture {};

TEST_F(PointerLuaTest, ClickEffectReportsWorldHitsWithTheSlotsInTurn) {
    Run("ClickEffect = {PlayEffect = function(x, y, z, slot) Note(x .. ',' .. y .. ',' .. z .. ':' .. slot) "
        "end}");
    // 600 pixels for 6 world units make 100 pixels per unit, with (400, 300) at the world's
    // origin.
    engine::Screen::SetResolution(800, 600);
    auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    cam->orthographicSize = 3.0f;  // 8 x 6 world units
    auto* box = engine::GameObject::Create("board")->AddComponent<engine::BoxCollider>();
    // The box is 1 deep around z = 10, so a ray from the camera meets its front face at 9.5.
    box->transform()->set_position({0.0f, 0.0f, 10.0f});
    box->size = {4.0f, 4.0f, 1.0f};
    auto* effect = engine::GameObject::Create("effects")->AddComponent<DravikGame::ClickEffect>();
    effect->mEffectCam = cam;
    // Press and release each get a frame of their own, so the component can see the press while it
    // polls the input.
    const auto click = [&](float x, float y) {
        engine::Input::InjectMousePosition(x, y);
        engine::Input::InjectMouseButtonDown(0);
        player.Step();
        engine::Input::InjectMouseButtonUp(0);
        player.Step();
    };
    click(400, 300);
    click(500, 300);
    click(790, 300);  // misses the board: no call, the slot stays
    click(400, 150);
    click(400, 300);
    // The slots run 0, 1, 2 and then start over. A click at x = 790 would be 3.9 units to the
    // right, beyond the board's half width of 2.
    EXPECT_EQ(TakeLog(), "0,0,9.5:0,1,0,9.5:1,0,-1.5,9.5:2,0,0,9.5:0");
    engine::Screen::ResetToDefaults();
}

TEST_F(PointerLuaTest, DragHandleReportsItsPhasesAndTheBoundComponentsWorkFromLua) {
    Run("GlobalListener = {UIDragHandle = function(phase) Note(phase) end}");
    testsupport::UiScreen ui;
    auto* go = ui.Rect("drag", 400, 300, 100, 100);
    auto* drag = go->AddComponent<ButtonDragHandle>();
    auto* effect = go->AddComponent<ButtonEffect>();
    auto* scale = go->AddComponent<ButtonScale>();
    auto* press = go->AddComponent<DravikGame::ButtonLongPress>();
    // Something under the pointer must take the drop; the source alone would not show the third
    // phase.
    ui.Rect("target", 600, 300, 100, 100)->AddComponent<ButtonDragHandle>();
    ui.events->InjectPointerDown({400, 300});
    ui.events->InjectPointerMove({450, 300});
    ui.events->InjectPointerMove({600, 300});
    ui.events->InjectPointerUp({600, 300});
    // 1 is the start of the drag, 2 each movement, 3 the drop and 4 the end. The first move gives
    // both 1 and 2, and the drop comes before the end.
    EXPECT_EQ(TakeLog(), "1,2,2,3,4");

    SetGlobal("drag", drag);
    SetGlobal("effect", effect);
    SetGlobal("scale", scale);
    SetGlobal("press", press);
    SetGlobal("rect", go->GetComponent<engine::RectTransform>());
    // The handlers accept an empty table or no argument at all in place of event data. The fields
    // are written and read back to show that numbers, curves and component references survive the
    // way through Lua.
    Run(R"(
        drag:OnDrop({})
        drag:OnBeginDrag()
        effect.num = 2
        effect.isChangeScale = true
        effect:OnPointerDown({})
        Note(effect.num)
        local curve = AnimationCurve.New()
        curve:AddKey(0, 3)
        curve:AddKey(1, 4)
        scale.fadeScale = curve
        scale.fadeDuration = 1
        scale:Reset()
        Note(scale.fadeScale:Evaluate(1))
        press.rt = rect
        Note(press.rt == rect)
    )");
    EXPECT_EQ(TakeLog(), "3,1,2,4,true");
    // ButtonEffect leaves z alone, so a z of 3 can only come from ButtonScale.
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 3.0f);  // the curve's start, from Reset
}

}  // namespace
