/*
 * Checks how ScrollRectSnap brings a paged horizontal view to rest on one of its stops. Make
 * builds the pages from a template and lets the view settle on page 0. A test then places the view
 * with MoveTo and triggers a snap by a button, a toggle or a pair of drag calls. The trigger sets
 * LerpH and targetH at once, while the position follows over the next frames, so targets are read
 * before Settle and positions after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"
#include "support/UiBundleSupport.h"
#include "ui/scroll/ScrollComponents.h"
#include "ui/scroll/ScrollRectSnap.h"

namespace {

// A 100-wide view over a 500-wide content, one toggle per page and two buttons.
std::string PagesTemplate(int screens, bool wrapAround = false, bool dragEnabled = true) {
    // Toggles take the ids from 10 up and the buttons have 20 and 21, so more than 10 screens
    // would give a toggle the id of a button. The content stays 500 wide for every page count.
    std::string toggles, refs;
    for (int i = 0; i < screens; ++i) {
        // Each toggle starts with a comma because it follows the Next button in the children
        // array; the refs fill an array of their own, so there the first one has none.
        toggles +=
            R"(, {"name": "T)" + std::to_string(i) + R"(", "id": )" + std::to_string(10 + i) +
            R"(, "components": [{"type": "RectTransform"}, {"type": "Toggle", "fields": {"isOn": false}}]})";
        refs += std::string(i ? "," : "") + R"({"ref": )" + std::to_string(10 + i) + "}";
    }
    return R"({"name": "Pages", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
        {"type": "ScrollRect", "fields": {"content": {"ref": 2}, "vertical": false, "movementType": 2}},
        {"type": "ScrollRectSnap", "fields": {"screens": )" +
           std::to_string(screens) + R"(, "snapSpeed": 10, "inertiaCutoffMagnitude": 50,
           "wrapAround": )" +
           (wrapAround ? "true" : "false") + R"(, "dragEnabled": )" + (dragEnabled ? "true" : "false") +
           R"(, "toggles": [)" + refs + R"(], "PreviousButton": {"ref": 20}, "NextButton": {"ref": 21}}}],
      "children": [
        {"name": "Content", "id": 2, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [500, 100]}}]},
        {"name": "Prev", "id": 20, "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Next", "id": 21, "components": [{"type": "RectTransform"}, {"type": "Button"}]})" +
           toggles + "]}";
}

class PageSnap : public ::testing::Test {
protected:
    ScrollRectSnap* Make(int screens, bool wrapAround = false, bool dragEnabled = true) {
        RegisterScrollComponents();
        engine::GameObject* go =
            testsupport::InstantiateFromBundle(PagesTemplate(screens, wrapAround, dragEnabled));
        snap = go ? go->GetComponent<ScrollRectSnap>() : nullptr;
        EXPECT_NE(snap, nullptr);
        // Start-up movement is played out here, so that a later LerpH or position comes from the
        // test's own action.
        if (snap) Settle();
        return snap;
    }
    float Position() { return snap->scroll->horizontalNormalizedPosition(); }
    void MoveTo(float position) { snap->scroll->set_horizontalNormalizedPosition(position); }
    // 80 frames of 0.02 are 1.6 seconds, enough for a glide across the full range to come within
    // the tests' tolerance of 0.0002.
    void Settle() { player.StepFrames(80, 0.02); }
    engine::PointerEventData Drag(engine::Vector2 position, engine::Vector2 delta) {
        engine::PointerEventData e;
        e.position = position;
        e.delta = delta;
        return e;
    }

    testsupport::SteppedPlayer player;
    ScrollRectSnap* snap = nullptr;
};

TEST_F(PageSnap, StopsAreEvenlySpaced) {
    struct Case {
        int screens;
        std::vector<float> points;
    };
    // n pages give n - 1 equal steps from 0 to 1: 5 pages are 1 / 4 = 0.25 apart. One page would
    // leave zero steps to divide by, and has no stops at all.
    const Case cases[] = {{5, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}}, {2, {0.0f, 1.0f}}, {1, {}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Make(c.screens));
        EXPECT_EQ(snap->points, c.points);
        EXPECT_EQ(snap->CurrentShowIndex(), 0);
        EXPECT_EQ(Position(), 0.0f);
        EXPECT_FALSE(snap->PreviousButton->interactable());
        EXPECT_EQ(snap->NextButton->interactable(), c.screens > 1);
        engine::Object::DestroyImmediate(snap->gameObject());
    }
}

TEST_F(PageSnap, ButtonsGlideToTheNeighbouringStopOrWrap) {
    struct Case {
        bool next;
        float from;
        bool wrap;
        float target;
        int page;
    };
    // From the last stop Next goes to 0 with wrapping and stays at 1 without; Previous mirrors
    // that at 0. From 0.9, between the stops 0.75 and 1, Next ends at 1 and does not run past it.
    const Case cases[] = {
        {true, 1.0f, true, 0.0f, 0},    {true, 1.0f, false, 1.0f, 4}, {true, 0.5f, false, 0.75f, 3},
        {true, 0.9f, false, 1.0f, 4},   {false, 0.0f, true, 1.0f, 4}, {false, 0.0f, false, 0.0f, 0},
        {false, 0.5f, false, 0.25f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.next) + " from " + std::to_string(c.from));
        ASSERT_TRUE(Make(5, c.wrap));
        // The click below raises the event directly, so it also works for Previous at 0, where the
        // button is not interactable. Nothing is stepped in between, so the snap starts from
        // exactly this position.
        MoveTo(c.from);
        (c.next ? snap->NextButton : snap->PreviousButton)->onClick().Invoke();
        EXPECT_TRUE(snap->LerpH);
        EXPECT_FLOAT_EQ(snap->targetH, c.target);
        Settle();
        EXPECT_NEAR(Position(), c.target, 0.0002f);
        EXPECT_EQ(snap->CurrentShowIndex(), c.page);
        EXPECT_TRUE(snap->toggles[c.page]->isOn());
        // The buttons are switched off at the two ends even when wrapping is on.
        EXPECT_EQ(snap->PreviousButton->interactable(), c.page > 0);
        EXPECT_EQ(snap->NextButton->interactable(), c.page < 4);
        engine::Object::DestroyImmediate(snap->gameObject());
    }
}

TEST_F(PageSnap, TurningAToggleOnGlidesToItsPage) {
    ASSERT_TRUE(Make(5));
    snap->toggles[3]->set_isOn(true);
    // The page index changes with the toggle itself, before the view has moved, and has to be the
    // same after gliding past pages 1 and 2.
    EXPECT_EQ(snap->CurrentShowIndex(), 3);
    Settle();
    EXPECT_NEAR(Position(), 0.75f, 0.0002f);
    EXPECT_EQ(snap->CurrentShowIndex(), 3);
}

TEST_F(PageSnap, AFastFlickTurnsOnePageAndASlowOneSnapsBack) {
    struct Case {
        engine::Vector2 velocity;
        float target;
    };
    // The cut-off of 50 comes from the template. {-20, 30} has a length of about 36, so it falls
    // below, while 200 lies above; above it the sign of x picks the direction, counted from the
    // page where the drag began.
    const Case cases[] = {
        {{-200.0f, 0.0f}, 0.5f},   // to the left: the next page
        {{200.0f, 0.0f}, 0.0f},    // to the right: the previous page
        {{-20.0f, 30.0f}, 0.25f},  // slower than the cut-off: back to the start page
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Make(5));
        MoveTo(0.25f);
        auto begin = Drag({50, 50}, {-5, 0});
        snap->OnBeginDrag(begin);
        EXPECT_EQ(snap->dragStartNearest, 1);
        MoveTo(0.3f);
        // The velocity is set after the move and right before the drag ends, since the end of the
        // drag is what judges it.
        snap->scroll->set_velocity(c.velocity);
        auto end = Drag({40, 50}, {-5, 0});
        snap->OnEndDrag(end);
        EXPECT_TRUE(snap->LerpH);
        EXPECT_FLOAT_EQ(snap->targetH, c.target) << c.velocity.x;
        EXPECT_TRUE(snap->dragInit);
        engine::Object::DestroyImmediate(snap->gameObject());
    }
}

TEST_F(PageSnap, ADragAlongAnAxisWithoutSnappingIsIgnoredAtItsEnd) {
    ASSERT_TRUE(Make(5));
    snap->snapInV = false;
    MoveTo(0.4f);
    // The delta of 1 by 8 is mainly vertical, and vertical snapping is off. The end of the drag
    // has to clear the flag, or the next drag would start out marked as wrong.
    auto begin = Drag({50, 50}, {1, 8});
    snap->OnBeginDrag(begin);
    EXPECT_TRUE(snap->snapWrongDirection);
    snap->OnEndDrag(begin);
    EXPECT_FALSE(snap->snapWrongDirection);
    EXPECT_FALSE(snap->LerpH);
    EXPECT_EQ(Position(), 0.4f);
}

TEST_F(PageSnap, WithoutFreeDraggingASwipeFlipsOnePage) {
    ASSERT_TRUE(Make(5, false, false));
    // With dragging off, the distance between the begin and end positions counts: 80 to 20 is a
    // move to the left, so each swipe adds 0.25. Settling in between lets the second swipe start
    // from page 1.
    for (int swipe = 0; swipe < 2; ++swipe) {
        auto begin = Drag({80, 50}, {-6, 0});
        snap->OnBeginDrag(begin);
        auto end = Drag({20, 50}, {-6, 0});
        snap->OnEndDrag(end);
        Settle();
    }
    EXPECT_NEAR(Position(), 0.5f, 0.0002f);
    EXPECT_EQ(snap->CurrentShowIndex(), 2);
}

// With a single page the stops used to be read although there were none.
TEST_F(PageSnap, ASinglePageHasNoStopsAndSnapsNothing) {
    // With no stops the result is still 0, which is not a valid index then, so a caller has to
    // check for an empty list itself.
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.3f, {}), 0);
    EXPECT_EQ(ScrollRectSnap::FindNearest(0.5f, {0.25f, 0.75f}), 0);  // the first on a tie
    ASSERT_TRUE(Make(1));
    EXPECT_FALSE(snap->LerpH);
    MoveTo(0.4f);
    snap->NextButton->onClick().Invoke();
    snap->SnapToPrevious();
    EXPECT_FALSE(snap->LerpH);
    auto begin = Drag({50, 50}, {-5, 0});
    snap->OnBeginDrag(begin);
    snap->scroll->set_velocity({-300.0f, 0.0f});
    snap->OnEndDrag(begin);
    // Without this the leftover velocity of -300 could carry the content on during Settle, and the
    // exact comparison with 0.4 would fail.
    snap->scroll->StopMovement();
    Settle();
    EXPECT_EQ(Position(), 0.4f);
    EXPECT_EQ(snap->CurrentShowIndex(), 0);
}

}  // namespace
