/*
 * These tests drive small UI helper components and one curve class without a real screen, pointer
 * or sensor. A test builds its objects in code, sets the component's fields, feeds it pointer
 * events, sensor readings or stepped frames, and then compares transforms, active flags or sorting
 * orders with values worked out by hand. Some helpers react inside the call that changes them,
 * while others need a frame from the fixture's player first, so the place of each Step matters.
 * Screen size and gyroscope state are shared by the whole process, and the fixture puts them back
 * after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Gyroscope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/SteppedPlayer.h"
#include "ui/helpers/AnchorPosition.h"
#include "ui/helpers/Bezier.h"
#include "ui/helpers/ClickMask.h"
#include "ui/helpers/DragPanel.h"
#include "ui/helpers/GyroController.h"
#include "ui/helpers/ToggleGroupSwitch.h"
#include "ui/helpers/UIDepth.h"
#include "ui/helpers/UIRotationFixChildState.h"
#include "ui/helpers/UIScrollRectExtension.h"

namespace {

class SmallHelpersTest : public ::testing::Test {
protected:
    // Screen and Gyroscope are global, so a resolution or an enabled sensor set by one test would
    // otherwise leak into the next. The gyro test in particular begins by expecting that no
    // gyroscope is supported.
    void TearDown() override {
        engine::Screen::ResetToDefaults();
        engine::Gyroscope::Instance().ResetToDefaults();
    }
    // Makes an object with a RectTransform of the given size and returns the rectangle, not the
    // object. With a parent it attaches with SetParent(parent, false), which keeps local values
    // instead of preserving the world position, so the child begins at its own local placement
    // under the parent.
    static engine::RectTransform* Rect(const char* name, engine::Vector2 size,
                                       engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        auto* r = go->AddComponent<engine::RectTransform>();
        r->set_sizeDelta(size);
        if (parent != nullptr) r->SetParent(parent, false);
        return r;
    }
    testsupport::SteppedPlayer player;
};

// The panel follows the pointer freely during the drag, and the limits are applied in OnEndDrag.
// Both limits are half the parent minus half the panel: 1000/2 - 200/2 = 400 for x and 2000/2 -
// 100/2 = 950 for y.
TEST_F(SmallHelpersTest, ADraggedPanelSnapsToTheNearerSideAndHasOnlyItsYClamped) {
    engine::Screen::SetResolution(1000, 2000);
    struct Case {
        engine::Vector2 dragTo;  // pointer, from a press at the screen centre
        // Expected local position once the drag has ended, measured from the parent's centre.
        engine::Vector3 after;
    };
    // Parent 1000 x 2000, panel 200 x 100: x snaps to -400 or 400, y within -950..950.
    const Case cases[] = {{{600, 1000}, {400, 0, 0}},
                          {{400, 1000}, {-400, 0, 0}},
                          {{1600, 3000}, {400, 950, 0}},
                          {{-900, -500}, {-400, -950, 0}},
                          {{550, 1200}, {400, 200, 0}}};
    // The third case traces both rules. The pointer moves from (500, 1000) to (1600, 3000), so the
    // panel is dragged to (1100, 2000); on release x becomes 400 and y is cut to 950. In the last
    // case x is just 50 right of the centre, which is enough to send it to 400, and y = 200 lies
    // inside the range and is kept.
    for (const Case& c : cases) {
        engine::RectTransform* parent = Rect("screen", {1000, 2000});
        engine::RectTransform* panel = Rect("panel", {200, 100}, parent);
        auto* drag = panel->gameObject()->AddComponent<DragPanel>();
        engine::PointerEventData e;
        e.position = {500, 1000};
        // The press comes before the drag because movement is measured from the press point: the
        // expected dragged position is the pointer minus (500, 1000).
        drag->OnPointerDown(e);
        e.position = c.dragTo;
        drag->OnDrag(e);
        const engine::Vector3 dragged = panel->localPosition();
        EXPECT_EQ(dragged,
                  engine::Vector3(c.dragTo.x - 500, c.dragTo.y - 1000, 0));  // no limit while dragging
        drag->OnEndDrag(e);
        EXPECT_EQ(panel->localPosition(), c.after) << c.dragTo.x << "," << c.dragTo.y;
        // Destroying the parent takes the panel with it, so each case begins with a fresh
        // hierarchy.
        engine::Object::DestroyImmediate(parent->gameObject());
    }
}

// Two behaviours are covered: cancelling the parent's rotation on a frame step, and clearing the
// parent's rotation when the component is enabled.
TEST_F(SmallHelpersTest, TheChildStaysUprightUnderASpinningParent) {
    engine::RectTransform* parent = Rect("wheel", {100, 100});
    parent->set_localEulerAngles({0, 0, 30});
    engine::RectTransform* child = Rect("label", {10, 10}, parent);
    // The child is inactive while the component is added and filled in, so enabling first happens
    // with parentTransform and resetRotationOnEnable already set.
    child->gameObject()->SetActive(false);
    auto* fix = child->gameObject()->AddComponent<UIRotationFixChildState>();
    fix->parentTransform = parent;
    // Must be false for the first half, or enabling the child would clear the parent's 30 degrees
    // and leave nothing to cancel.
    fix->resetRotationOnEnable = false;
    child->gameObject()->SetActive(true);
    player.Step();
    // Euler angles are read back in the range 0 to 360, so the local -30 appears as 330. Added to
    // the parent's 30 it gives a world angle of 0.
    EXPECT_NEAR(child->localEulerAngles().z, 330.0f, 1e-3f);  // -30 locally
    EXPECT_NEAR(child->eulerAngles().z, 0.0f, 1e-3f);
    fix->resetRotationOnEnable = true;
    child->gameObject()->SetActive(false);
    child->gameObject()->SetActive(true);
    // The parent itself is reset, not the child, and this happens during SetActive(true), as no
    // frame is stepped in between.
    EXPECT_EQ(parent->localRotation(), engine::Quaternion::identity());
}

// The follower begins at (1, 2, 3) and the target at (7, 8, 9), so each coordinate shows where it
// came from. With anchorX alone the result is (7, 2, 3); adding anchorY gives (7, 8, 3). z stays 3
// because its flag is never set.
TEST_F(SmallHelpersTest, AnAnchorCopiesOnlyTheChosenWorldCoordinates) {
    auto* target = engine::GameObject::Create("target")->transform();
    target->set_position({7, 8, 9});
    auto* follower = engine::GameObject::Create("follower");
    follower->transform()->set_position({1, 2, 3});
    auto* a = follower->AddComponent<AnchorPosition>();
    a->targetTrans = target;
    a->anchorX = true;
    player.Step();
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(7, 2, 3));
    // The flag is changed after the component has already run once, so it has to be read again on
    // a later frame and not just at the start.
    a->anchorY = true;
    player.Step();
    EXPECT_EQ(follower->transform()->position(), engine::Vector3(7, 8, 3));
}

// Mark and label are opposites: on shows the mark and hides the label, off does the reverse. The
// switch is handed no references here, so it has to reach the toggle and both children through the
// hierarchy, which is why that is complete before the component is added.
TEST_F(SmallHelpersTest, TheToggleSwapsItsCheckMarkAndLabel) {
    auto* go = engine::GameObject::Create("tab");
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto* bg = engine::GameObject::Create("Background");
    bg->transform()->SetParent(go->transform());
    auto* mark = engine::GameObject::Create("Checkmark");
    mark->transform()->SetParent(bg->transform());
    auto* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(go->transform());
    go->AddComponent<ToggleGroupSwitch>();
    // The step lets the component start before the toggle changes. After that both changes are
    // checked with no further frame, so the swap happens within set_isOn.
    player.Step();
    toggle->set_isOn(false);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(label->activeSelf());
    toggle->set_isOn(true);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_FALSE(label->activeSelf());
}

// With isUI set, the order goes to a Canvas on the same object, which the component has to add
// because the test adds none. Without it, the order goes to the renderers of the object and its
// child.
TEST_F(SmallHelpersTest, UIDepthSortsACanvasItAddsOrEveryRenderer) {
    auto* ui = engine::GameObject::Create("ui");
    auto* d = ui->AddComponent<UIDepth>();
    d->isUI = true;
    d->order = 12;
    auto* world = engine::GameObject::Create("world");
    auto* r = world->AddComponent<engine::Renderer>();
    auto* child = engine::GameObject::Create("child");
    child->transform()->SetParent(world->transform());
    auto* r2 = child->AddComponent<engine::Renderer>();
    world->AddComponent<UIDepth>()->order = 4;
    // Both components get their fields after AddComponent, so the order is applied on this step
    // and not at the moment of adding.
    player.Step();
    auto* canvas = ui->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 12);
    EXPECT_EQ(r->sortingOrder(), 4);
    EXPECT_EQ(r2->sortingOrder(), 4);
}

TEST_F(SmallHelpersTest, AClickMaskTakesClicksButDrawsNothing) {
    auto* go = engine::GameObject::Create("mask");
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({50, 50});
    auto* mask = go->AddComponent<ClickMask>();
    // Rebuild is called directly so that the mesh is produced without a render. It has to come out
    // empty although the rectangle is 50 x 50, while raycastTarget stays on so the area can still
    // take clicks.
    mask->Rebuild();
    EXPECT_TRUE(mask->mesh().vertices.empty());
    EXPECT_TRUE(mask->raycastTarget);
}

// GetPointAtTime reads the two handles as offsets from their own end points, while GetPointAtTime2
// and the static BezierCurve take absolute positions. Here h1 belongs to p3, so its absolute place
// is (4, 0, 1) + (-1, 2, 0) = (3, 2, 1). At t = 0.5 the forms give x = (3*1 + 3*3 + 4)/8 = 2 and y
// = (3*2 + 3*2)/8 = 1.5.
TEST_F(SmallHelpersTest, BezierFormsAgreeWhenTheHandlesAreMadeAbsolute) {
    const engine::Vector3 p0(0, 0, 0), h0(1, 2, 0), h1(-1, 2, 0), p3(4, 0, 1);
    Bezier relative(p0, h0, h1, p3);
    Bezier absolute(p0, p0 + h0, p3 + h1, p3);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const engine::Vector3 a = relative.GetPointAtTime(t);
        const engine::Vector3 b = absolute.GetPointAtTime2(t);
        const engine::Vector3 c = Bezier::BezierCurve(p0, p0 + h0, p3 + h1, p3, t);
        EXPECT_NEAR(a.x, b.x, 1e-5f) << t;
        EXPECT_NEAR(a.y, b.y, 1e-5f) << t;
        EXPECT_NEAR(a.z, b.z, 1e-5f) << t;
        EXPECT_NEAR(b.y, c.y, 1e-5f) << t;
    }
    // The curve has been evaluated with the old p3 by now, so values kept from those calls must
    // not be reused. At t = 1 a cubic lies on its last point, hence x = 8.
    relative.p3 = {8, 0, 0};  // a changed point is noticed
    EXPECT_NEAR(relative.GetPointAtTime(1.0f).x, 8.0f, 1e-5f);
    // The number of points picks the degree: two points give a straight line, three a quadratic.
    // Both examples meet at (1, 1, 0), the quadratic from 0.5 * (1, 2) + 0.25 * (2, 0).
    EXPECT_EQ(Bezier::BezierCurve({0, 0, 0}, {2, 2, 0}, 0.5f), engine::Vector3(1, 1, 0));
    EXPECT_EQ(Bezier::BezierCurve({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), engine::Vector3(1, 1, 0));
}

// The first listener records v.y and the second -v.y, so the sign in the list tells which one ran.
TEST_F(SmallHelpersTest, ScrollListenersAreAddedAndRemoved) {
    auto* scroll = engine::GameObject::Create("list")->AddComponent<engine::ScrollRect>();
    std::vector<float> seen;
    const auto id = UIScrollRectExtension::AddScrollRectOnValueChange(
        scroll, [&](engine::Vector2 v) { seen.push_back(v.y); });
    UIScrollRectExtension::AddScrollRectOnValueChange(scroll,
                                                      [&](engine::Vector2 v) { seen.push_back(-v.y); });
    scroll->onValueChanged().Invoke({0, 0.5f});
    // Removal goes by the id returned when the listener was added. The second listener has to
    // survive it, so the 0.25 event records just -0.25, and the 1.0 event after
    // RemoveAllListenersScrollRect records nothing.
    UIScrollRectExtension::RemoveScrollRectOnValueChange(scroll, id);
    scroll->onValueChanged().Invoke({0, 0.25f});
    UIScrollRectExtension::RemoveAllListenersScrollRect(scroll);
    scroll->onValueChanged().Invoke({0, 1.0f});
    EXPECT_EQ(seen, (std::vector<float>{0.5f, -0.5f, -0.25f}));
    EXPECT_THROW(UIScrollRectExtension::RemoveAllListenersScrollRect(nullptr), std::invalid_argument);
}

TEST_F(SmallHelpersTest, TheGyroCameraNeverTurnsWithoutAGyroscopeAndTurnsWithOne) {
    auto* cam = engine::GameObject::Create("cam");
    auto* g = cam->AddComponent<GyroController>();
    // Readings are supplied while the sensor is still unsupported, so the camera staying still
    // shows that support is checked and not merely that there was no data.
    engine::Gyroscope::Instance().SetReadings(engine::Quaternion::Euler(10, 20, 0), {0.5f, 0, 0});
    player.StepFrames(5);
    EXPECT_EQ(cam->transform()->rotation(), engine::Quaternion::identity());
    engine::Gyroscope::Instance().SetSupported(true);
    engine::Gyroscope::Instance().set_enabled(true);
    player.StepFrames(5);
    EXPECT_NE(cam->transform()->rotation(), engine::Quaternion::identity());
    engine::GUI::ClearLabels();
    // The press has to be pending before OnGUI runs, because a button reports its click while it
    // is being drawn. The rotation is reset within that one call.
    engine::GUI::Press("Reset camera rotation");
    g->OnGUI();
    EXPECT_EQ(cam->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_EQ(engine::GUI::buttons().size(), 6u);
    // The caption carries the current state of the gyroscope, which was enabled above, so it reads
    // True.
    EXPECT_EQ(engine::GUI::buttons()[0].text, "On/off gyro: True");
    engine::GUI::ClearLabels();
}

}  // namespace
