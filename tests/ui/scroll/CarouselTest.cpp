/*
 * Checks a carousel whose items sit on curves around a shared horizontal value. An item is in the
 * centre when that value plus its own offset is 0.5, and most expected numbers come from this.
 * Added items are laid out on the next physics step, and moves then interpolate over 0.2 s, so
 * tests add, step, act and settle in that order. The recording items write their select hooks into
 * the fixture's log, which shows both the order and the number of selections.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "support/UiTestSupport.h"
#include "ui/scroll/EnhanceScrollView.h"
#include "ui/scroll/LuaEnhanceItem.h"
#include "ui/scroll/ScrollComponents.h"
#include "ui/scroll/UDragEnhanceView.h"

namespace {

using DravikGame::EnhanceItem;
using DravikGame::EnhanceScrollView;

// x runs linearly from -0.5 to 0.5 of the width over the curve (held outside),
// y and the angle are flat, the scale is 1; the depth curve is the default hump.
constexpr const char* kCarousel = R"({"name": "Carousel", "components": [{"type": "RectTransform"},
  {"type": "EnhanceScrollView", "fields": {
     "xPositionCurve": [[0, -0.5, 1, 1], [1, 0.5, 1, 1]], "yPositionCurve": [[0, 0], [1, 0]],
     "scaleCurve": [[0, 1], [1, 1]], "zRotateCurve": [[0, 0]], "cellWidth": 100, "cellHeight": 20,
     "yFixedPositionValue": 0, "lerpDuration": 0.2, "dragEnhanceItems": [{"ref": 5}]}}],
  "children": [{"name": "Pad", "id": 5, "components": [
     {"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}}, {"type": "Image"},
     {"type": "UDragEnhanceView"}]}]})";

// Writes "<name> <centre?>" for every select hook.
struct RecordingItem : EnhanceItem {
    // Null until Items sets it after AddComponent, so a hook that ran earlier would write nothing.
    std::vector<std::string>* log = nullptr;
    void SetSelectState(bool isCenter) override {
        if (log) log->push_back(gameObject()->name() + (isCenter ? " centre" : " off"));
    }
};

// The template's straight x curve makes positions easy to compute: with five items of width 100, x
// is 500 times the distance of value plus offset from 0.5.
class Carousel : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterScrollComponents();
        engine::GameObject* go = testsupport::InstantiateFromBundle(kCarousel);
        view = go ? go->GetComponent<EnhanceScrollView>() : nullptr;
        ASSERT_NE(view, nullptr);
    }
    // Creates items under the view without handing them to it, so a test can still set flags or
    // choose how to add them.
    template <class Item = RecordingItem>
    std::vector<Item*> Items(int n) {
        std::vector<Item*> out;
        for (int i = 0; i < n; ++i) {
            auto* go = engine::GameObject::Create("i" + std::to_string(i));
            go->transform()->SetParent(view->transform(), false);
            auto* item = go->AddComponent<Item>();
            // The branch must be resolved at compile time, as other item types have no log member
            // and the assignment would not compile for them.
            if constexpr (std::is_same_v<Item, RecordingItem>) item->log = &log;
            out.push_back(item);
        }
        return out;
    }
    std::vector<RecordingItem*> Added(int n) {
        auto items = Items(n);
        for (auto* item : items) view->AddItem(item);
        // This step performs the layout that AddItem put off. Clearing the log afterwards hides
        // the selections it caused, so tests see just their own.
        player.Step(0.02);
        log.clear();
        return items;
    }
    static float X(const EnhanceItem* item) { return item->transform()->localPosition().x; }
    // Twelve steps are 0.24 s, a little more than the lerpDuration of 0.2 in the template.
    void Settle() { player.StepFrames(12, 0.02); }

    testsupport::SteppedPlayer player;
    EnhanceScrollView* view = nullptr;
    std::vector<std::string> log;
};

TEST_F(Carousel, ItemsGetOffsetsAroundTheMiddleAndTheStartItemIsCentred) {
    struct Case {
        int n;
        float dFactor;
        int centerIndex;
        std::vector<float> offsets;
        float start;
    };
    // Offsets are (i - 2) / n in both cases, and the start value is 0.5 minus the offset of item
    // 0: 0.5 + 0.4 = 0.9 for five items and 0.5 + 0.5 = 1.0 for four.
    const Case cases[] = {
        {5, 0.2f, 2, {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}, 0.9f},
        {4, 0.25f, 1, {-0.5f, -0.25f, 0.0f, 0.25f}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto items = Added(c.n);
        EXPECT_FLOAT_EQ(view->dFactor, c.dFactor);
        EXPECT_EQ(view->mCenterIndex, c.centerIndex);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_FLOAT_EQ(items[i]->CenterOffSet(), c.offsets[i]);
            EXPECT_EQ(items[i]->CurveOffSetIndex(), i);
        }
        EXPECT_FLOAT_EQ(view->curHorizontalValue, c.start);
        EXPECT_EQ(X(items[0]), 0.0f);  // item 0 stands in the centre
        EXPECT_EQ(items[0]->transform()->localPosition().z, 1.0f);
        // Clear destroys the items, so the pointers of this case must not be used after it. The
        // step lets the view finish before the next case adds its own.
        view->Clear();
        player.Step(0.02);
    }
}

// A drag over the template's drag area moves the carousel and snaps it at the end.
TEST_F(Carousel, ADragAreaForwardsItsMovesAndItsEnd) {
    testsupport::UiScreen ui;
    // The view is moved under the test screen's canvas so that the injected pointer events can
    // find the pad.
    view->transform()->SetParent(ui.canvasObject->transform(), false);
    view->GetComponent<engine::RectTransform>()->set_anchoredPosition({0, 0});
    auto items = Added(5);
    auto* pad = view->transform()->Find("Pad")->gameObject()->GetComponent<DravikGame::UDragEnhanceView>();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->enhanceScrollView.Get(), view);
    ui.events->InjectPointerDown({400, 300});
    ui.events->InjectPointerMove({300, 300});
    EXPECT_TRUE(view->GetIsDragging());
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.8f);  // 100 pixels left, 0.001 per pixel
    ui.events->InjectPointerUp({300, 300});
    EXPECT_FALSE(view->GetIsDragging());
    Settle();
    // The release at 0.8 lies halfway between 0.9 for item 0 and 0.7 for item 1, and item 1 is
    // expected to win.
    EXPECT_EQ(view->curCenterItem.Get(), items[1]);
}

TEST_F(Carousel, SeveralAddItemsInOneFrameLayOutOnceOnTheNextPhysicsStep) {
    auto items = Items(3);
    for (auto* item : items) view->AddItem(item);
    // The null entry is dropped, as the item count of 3 further down confirms.
    view->AddItem(nullptr);
    EXPECT_TRUE(log.empty());
    player.Step(0.02);
    // Four entries mean a single layout: all items are switched off from the last to the first,
    // then the start item is selected. A layout for each AddItem would have logged more, and the
    // second step below must add none.
    EXPECT_EQ(log, (std::vector<std::string>{"i2 off", "i1 off", "i0 off", "i0 centre"}));
    EXPECT_EQ(view->listEnhanceItems.size(), 3u);
    player.Step(0.02);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Carousel, ButtonsStopAtTheEndsOnlyWhenLimited) {
    view->startCenterIndex = 4;
    auto items = Added(5);
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.1f);
    view->OnBtnRightClick();  // limited: the last item stays the centre
    Settle();
    // The refused move does not even select the last item again, so no hook fires.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(view->curCenterItem.Get(), items[4]);

    view->limited = false;
    view->OnBtnRightClick();  // wraps to item 0, four places to the left
    // The flag is down while the interpolation runs and must be up again before the next button
    // press, hence the Settle in between.
    EXPECT_FALSE(view->canChangeItem);
    Settle();
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.9f);
    EXPECT_EQ(view->curCenterItem.Get(), items[0]);
    EXPECT_EQ(X(items[0]), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"i4 off", "i0 centre"}));
    view->OnBtnLeftClick();  // and back to the last
    Settle();
    EXPECT_EQ(view->curCenterItem.Get(), items[4]);
}

TEST_F(Carousel, ClicksWaitForTheInterpolationAndAreIgnoredWhileDragging) {
    auto items = Added(5);
    items[2]->OnClick();
    player.Step(0.02);
    // This click is dropped, not queued: after settling, item 2 is still the centre, at 0.5
    // because its offset is 0.
    items[3]->OnClick();  // during the interpolation
    Settle();
    EXPECT_EQ(view->curCenterItem.Get(), items[2]);
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.5f);
    EXPECT_EQ(X(items[2]), 0.0f);

    view->OnDragEnhanceViewMove({0.0f, 30.0f});  // no horizontal move: only the dragging mark
    EXPECT_TRUE(view->GetIsDragging());
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.5f);
    // The move above had no matching end, so the view still counts as dragging and the click has
    // no effect.
    items[4]->OnClick();
    Settle();
    EXPECT_EQ(view->curCenterItem.Get(), items[2]);
}

TEST_F(Carousel, ADragEndSnapsToTheNearestItem) {
    struct Case {
        float dragX;  // pixels, 0.001 per pixel
        int chosen;
        float target;
    };
    const Case cases[] = {
        {200.0f, 0, 0.9f},    // 1.1: past the end, the item of the smallest offset
        {-250.0f, 1, 0.7f},   // 0.65: item 1 is nearest
        {-1200.0f, 4, 0.1f},  // below 0: the item of the largest offset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragX);
        // Fresh items put the value back to 0.9 for each case. Without that, a drag would start
        // from the previous target and the sums in the table would not hold.
        auto items = Added(5);
        view->OnDragEnhanceViewMove({c.dragX, 0.0f});
        view->OnDragEnhanceViewEnd();
        EXPECT_FALSE(view->GetIsDragging());
        Settle();
        EXPECT_EQ(view->curCenterItem.Get(), items[c.chosen]);
        EXPECT_FLOAT_EQ(view->curHorizontalValue, c.target);
        EXPECT_TRUE(view->canChangeItem);
        view->Clear();
        player.Step(0.02);
    }
}

TEST_F(Carousel, AMoveWithoutTweenCompletesOnTheNextPhysicsStep) {
    auto items = Added(5);
    view->SetHorizontalTargetItemIndex(items[3], false);
    // Even without interpolation the hooks wait for the physics step, so a caller cannot rely on
    // the new centre right after the call.
    EXPECT_TRUE(log.empty());
    player.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"i0 off", "i3 centre"}));
    EXPECT_FLOAT_EQ(view->curHorizontalValue, 0.3f);
    EXPECT_EQ(X(items[3]), 0.0f);
}

TEST_F(Carousel, ItemsWithoutADepthFunctionAreOrderedByDepth) {
    auto items = Items<DravikGame::LuaEnhanceItem>(5);
    // No step follows, so AddItemList must lay the items out within the call, unlike AddItem.
    view->AddItemList({items.begin(), items.end()});
    // Depths at 0.9 + offset: 1 for item 0 (the centre), 0.648 for item 1, 0.104 for item 2, 0 beyond.
    std::vector<std::string> order;
    // Later siblings are drawn on top, which is why the centre item has to come last. The pad is a
    // child of the same view and is left out of the comparison.
    for (int i = 0; i < view->transform()->childCount(); ++i) {
        const std::string& name = view->transform()->GetChild(i)->gameObject()->name();
        if (name != "Pad") order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"i4", "i3", "i2", "i1", "i0"}));
}

// Re-initialising with no items used to divide by zero and read item -1.
TEST_F(Carousel, WithNoItemsNothingIsLaidOutAndTheButtonsDoNothing) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    view->AddItemList({});
    view->AddItemList({nullptr, nullptr});
    EXPECT_TRUE(view->listEnhanceItems.empty());
    auto items = Items(2);
    view->AddItem(items[0]);
    // Clear comes in the same frame as AddItem, so the step below meets a layout request with no
    // items left.
    view->Clear();  // destroys the items too
    player.Step(0.02);
    view->OnBtnRightClick();
    view->OnBtnLeftClick();
    view->OnDragEnhanceViewMove({50.0f, 0.0f});
    view->OnDragEnhanceViewEnd();
    Settle();
    EXPECT_TRUE(view->canChangeItem);
    // A count of zero includes the pad and the second item, which was never added: Clear empties
    // the whole view, not just its list.
    EXPECT_EQ(view->transform()->childCount(), 0);
    EXPECT_TRUE(capture.Lines(engine::LogLevel::Error).empty());
    EXPECT_TRUE(capture.Lines(engine::LogLevel::Exception).empty());
}

TEST_F(Carousel, AnOutOfRangeStartIndexIsLoggedAndReplacedByTheMiddle) {
    testsupport::QuietLog quiet;
    engine::LogCapture capture;
    view->startCenterIndex = 7;
    auto items = Added(5);
    // Five items halve to index 2, and the corrected value is written back to the public field,
    // where the caller can see it.
    EXPECT_EQ(view->startCenterIndex, 2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "## startCenterIndex < 0 || startCenterIndex >= "
                                 "listEnhanceItems.Count  out of index ##"));
    EXPECT_EQ(view->curCenterItem.Get(), items[2]);
}

TEST_F(Carousel, ALastSelectedStartItemIsLaidOutAtOnce) {
    view->startCenterIndex = 3;
    auto items = Items(5);
    // The flagged item is also the start item, so one step is enough to centre it. Item 4 then
    // stands one place to the right, 0.2 * 500 = 100.
    items[3]->set_lastSelected(true);
    for (auto* item : items) view->AddItem(item);
    player.Step(0.02);
    EXPECT_EQ(view->curCenterItem.Get(), items[3]);
    EXPECT_EQ(X(items[3]), 0.0f);
    EXPECT_FLOAT_EQ(X(items[4]), 100.0f);
}

TEST_F(Carousel, ALastSelectedItemIsCentredOnTheNextStep) {
    auto items = Items(5);
    items[3]->set_lastSelected(true);
    items[0]->set_lastSelected(true);  // item 0's flag is not read
    for (auto* item : items) view->AddItem(item);
    // The first step lays out around the start item, and the second moves to the flagged one. The
    // flag is cleared when it is used, so item 3 loses it while item 0 keeps its own.
    player.StepFrames(2, 0.02);
    EXPECT_EQ(view->curCenterItem.Get(), items[3]);
    EXPECT_FALSE(items[3]->lastSelected());
    EXPECT_TRUE(items[0]->lastSelected());
}

}  // namespace
