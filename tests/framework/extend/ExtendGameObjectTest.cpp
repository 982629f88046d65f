/*
 * Checks the game object, transform and vector helpers on objects built under a SteppedPlayer. The
 * timer tests step frames of exact binary lengths, so the frame in which a TimeDelay callback runs
 * can be worked out by hand; the helpers attach that component to the object when it is needed.
 * The other tests compare lookups, angles, content sizes and coordinates with hand-computed
 * values. Null objects are covered too, since some helpers throw on them and others return null.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "framework/extend/ExtendGameObject.h"
#include "framework/extend/ExtendTransform.h"
#include "framework/extend/ExtendVector3.h"
#include "framework/extend/TimeDelay.h"
#include "framework/extend/TransformExtension.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Ostrel::Framework::ExtendGameObject;
using Ostrel::Framework::TimeDelay;

// Children end up in the order of the calls, which the lookup and layout tests depend on.
GameObject* Child(const char* name, GameObject* parent) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

TEST(TimeDelay, RunsOnTheFirstFrameWhoseSumExceedsTheDelay) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    std::vector<int> frames;
    // Captured by reference, so the callback records the loop's current value and not the value at
    // registration.
    int frame = 0;
    EXPECT_EQ(ExtendGameObject::M_delay_time_run(go, 1.0f, [&] { frames.push_back(frame); }), 1);
    // Frame 9 brings the sum to 1.125, the first value above 1. The loop goes on to 18 because a
    // sum restarted at frame 9 passes 1 again only there, and that is when the finished entry
    // leaves the list.
    for (frame = 1; frame <= 18; ++frame) player.Step(0.125);  // exact binary steps: frame 8 sums exactly 1
    EXPECT_EQ(frames, (std::vector<int>{9}));
    auto* delay = go->GetComponent<TimeDelay>();
    ASSERT_NE(delay, nullptr);
    EXPECT_TRUE(delay->mList.empty());  // removed one period later
}

TEST(TimeDelay, LoopsRunOnePeriodApartAndCountedIdsRestartAfterClear) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    std::vector<int> frames;
    int frame = 0;
    // With steps of 0.25 the sum is 0.75 at frame 3, and it then restarts from zero. Carrying the
    // extra 0.25 over would make the second run come at frame 5 instead of 6.
    ExtendGameObject::M_delay_time_run_loop(
        go, 0.5f, [&] { frames.push_back(frame); }, 3);
    // This callback and the next record negative numbers, so a stray run would stand out in the
    // list.
    ExtendGameObject::M_delay_time_run_loop(
        go, 0.5f, [&] { frames.push_back(-frame); }, 0);  // never runs
    ExtendGameObject::M_delay_time_run_loop(
        go, 0.5f, [&] { frames.push_back(-frame); }, -2);  // never runs
    // Frame 12 would be the turn of a fourth run, so stopping there also proves that the count of
    // 3 is kept.
    for (frame = 1; frame <= 12; ++frame) player.Step(0.25);
    // Due after 0.5 s, strictly past it: frames 3, 6 (0.75 s later by the period restart) and 9.
    EXPECT_EQ(frames, (std::vector<int>{3, 6, 9}));
    ExtendGameObject::M_DestoryAllTimer(go);
    // Numbering starts at 1 again after the clear, so an id kept from before it may match a newer
    // timer.
    EXPECT_EQ(ExtendGameObject::M_delay_time_run(go, 0.1f, [] {}), 1);
}

TEST(TimeDelay, CancelStopsADueEntryAndAddsTheComponentOnlyForRealIds) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    // The id -1 is turned away before the component is created, while 7 creates it although no
    // timer has that id.
    ExtendGameObject::M_cancel_delay_run(go, -1);
    EXPECT_EQ(go->GetComponent<TimeDelay>(), nullptr);
    ExtendGameObject::M_cancel_delay_run(go, 7);
    EXPECT_NE(go->GetComponent<TimeDelay>(), nullptr);
    int runs = 0;
    const int id = ExtendGameObject::M_delay_time_run(go, 0.25f, [&] { ++runs; });
    player.Step(0.25);  // exactly due: not yet
    // The sum is exactly 0.25 here and the next frame would run the callback, so this is the last
    // moment at which a cancel can still stop it.
    ExtendGameObject::M_cancel_delay_run(go, id);
    player.StepFrames(4, 0.25);
    EXPECT_EQ(runs, 0);
}

TEST(TimeDelay, ACallbackAddingOrClearingIsSafe) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    std::vector<std::string> log;
    auto* delay = go->AddComponent<TimeDelay>();
    // Clears the list from inside the component's own walk over it, so the walk must cope with the
    // list becoming empty under it.
    delay->delay_time_run(0.1f, [&] { log.push_back("clear"), delay->Clear(); });
    delay->delay_time_run(0.1f, [&] {
        log.push_back("add");
        // Appended during the walk and wiped by "clear" in the same frame, so "added" does not run
        // even in the second step.
        delay->delay_time_run(0.0f, [&] { log.push_back("added"); });
    });
    player.Step(0.25);  // walked last to first: "add" first, then "clear" empties the list
    player.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"add", "clear"}));
}

TEST(ExtendGameObject, FindsChildrenByNameAndPath) {
    testsupport::SteppedPlayer player;
    auto* root = GameObject::Create("root");
    auto* a = Child("a", root);
    auto* b = Child("b", a);
    auto* hidden = Child("b", root);
    hidden->SetActive(false);
    // The inactive "b" now comes before "a", so a search that includes inactive objects meets it
    // first, and one that skips them finds the "b" under "a".
    hidden->transform()->SetAsFirstSibling();
    // The search begins with the object itself, not with its children.
    EXPECT_EQ(ExtendGameObject::M_findChild(root, "root", false), root);
    EXPECT_EQ(ExtendGameObject::M_findChild(root, "b", false), b);
    EXPECT_EQ(ExtendGameObject::M_findChild(root, "b", true), hidden);
    // Names are compared with case.
    EXPECT_EQ(ExtendGameObject::M_findChild(root, "B", true), nullptr);
    EXPECT_EQ(ExtendGameObject::M_findChildByPath(root, "a/b"), b);
    EXPECT_EQ(ExtendGameObject::M_findChildByPath(root, "a/x"), nullptr);
    // A null start gives null here, while M_setParent and M_delay_time_run throw for a null
    // object.
    EXPECT_EQ(ExtendGameObject::M_findChildByPath(nullptr, "a"), nullptr);
    // The four are root, "a" and both objects named "b": the start object counts, and so does the
    // inactive one.
    EXPECT_EQ(ExtendGameObject::M_findChildren<engine::Transform>(root, true).size(), 4u);
}

TEST(ExtendGameObject, AnglesFollowTheUpDirection) {
    struct Case {
        Vector3 point;
        // Degrees from the up direction, positive towards the left: up is 0, left is 90, right is
        // -90 and down is 180.
        float angle;
    } cases[] = {{{1, 0, 0}, -90}, {{-1, 0, 0}, 90}, {{0, -1, 0}, 180}, {{0, 1, 0}, 0}, {{1, 1, 0}, -45}};
    // The angle comes from the point alone, so a null object is accepted.
    for (const auto& c : cases) EXPECT_NEAR(ExtendGameObject::M_getAngle(nullptr, c.point), c.angle, 1e-3f);
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    EXPECT_NEAR(ExtendGameObject::M_setAngle(go, {-1, 0, 0}, false), 90.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    // With true the vector is read as Euler angles and its z is the result; with false, as above,
    // it is a direction.
    EXPECT_FLOAT_EQ(ExtendGameObject::M_setAngle(go, {0, 0, 30}, true), 30.0f);
}

TEST(ExtendGameObject, ScrollBarSumsTheFirstRowOfChildren) {
    testsupport::SteppedPlayer player;
    auto* content = GameObject::Create("content");
    auto* rect = content->AddComponent<engine::RectTransform>();
    // An odd starting size makes it visible when a call leaves one axis alone.
    rect->set_sizeDelta({7.0f, 9.0f});
    for (int i = 0; i < 5; ++i) {
        // Widths run from 10 to 50 while heights are all 20, so a width sum shows which children
        // were counted.
        auto* c = Child("c", content)->AddComponent<engine::RectTransform>();
        c->set_sizeDelta({10.0f * static_cast<float>(i + 1), 20.0f});
    }
    // Five children in groups of two need three groups, so the height is 3 * 20 + 3 * 10 = 90 and
    // the width stays 7.
    ExtendGameObject::M_ScrollBar(content, false, 2, 10);  // three children: 60 tall plus 30
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(7.0f, 90.0f));
    ExtendGameObject::M_ScrollBar(content, true, 2, 10);
    // The first three widths give 10 + 20 + 30 = 60, plus three gaps of 10. The height is still
    // the 90 of the call before.
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(60.0f + 30.0f, 90.0f));
    ExtendGameObject::M_ScrollBar(content, true, 0, 10);  // no rows: unchanged
    ExtendGameObject::M_ScrollBar(content, true, -3, 10);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(90.0f, 90.0f));
}

TEST(ExtendGameObject, ParentingResetsAndMissingObjectsAreClearErrors) {
    testsupport::SteppedPlayer player;
    auto* parent = GameObject::Create("parent");
    // Moving the parent off the origin separates a kept world position from a reset local one.
    parent->transform()->set_position({5, 0, 0});
    auto* child = GameObject::Create("child");
    child->transform()->set_position({1, 2, 3});
    ExtendGameObject::M_addChild(parent, child, false);
    // With false the child stays where it was in the world, so its local x has to be 1 - 5 = -4.
    EXPECT_EQ(child->transform()->position(), Vector3(1, 2, 3));
    ExtendGameObject::M_setParent(child, parent, true);
    EXPECT_EQ(child->transform()->localPosition(), Vector3(0, 0, 0));
    // Written out instead of using EXPECT_THROW because the message matters: it names the helper
    // that was called. FAIL covers the case where nothing is thrown.
    try {
        ExtendGameObject::M_setParent(nullptr, parent, true);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ExtendGameObject.M_setParent: the object is missing");
    }
    EXPECT_THROW(ExtendGameObject::M_delay_time_run(nullptr, 1.0f, [] {}), std::invalid_argument);
    ExtendGameObject::M_removeAll(parent);
    // The children are gone at once, without a step, unlike with
    // TransformExtension::DestroyChildren.
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST(ExtendTransform, CoordinatesAddOrReplace) {
    testsupport::SteppedPlayer player;
    auto* go = GameObject::Create("a");
    Ostrel::Framework::ExtendTransform::M_setLocalX(go->transform(), 2.0f, false);
    // False replaces and true adds, so x becomes 2 and then 2 + 3 = 5.
    Ostrel::Framework::ExtendTransform::M_setLocalX(go->transform(), 3.0f, true);
    Ostrel::Framework::ExtendTransform::M_setY(go->transform(), 4.0f, false);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(5, 4, 0));
    const Vector3 v(1, 2, 3);
    // The vector helper returns a changed copy, so a caller that ignores the result changes
    // nothing.
    EXPECT_EQ(Ostrel::Framework::ExtendVector3::M_setX(v, 1.0f, true), Vector3(2, 2, 3));
    EXPECT_EQ(v, Vector3(1, 2, 3));
}

// Each setter touches its own coordinate of its own vector, on a child whose
// parent is moved, so local and world positions differ.
TEST(ExtendTransform, EachSetterChangesOnlyItsCoordinate) {
    using Ostrel::Framework::ExtendTransform;
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // their transform as an argument.
        void (*apply)(engine::Transform*);
        Vector3 local;  // the child's local position afterwards
        Vector3 euler;  // its local Euler angles afterwards
    };
    const Case cases[] = {
        {"local x set",
         [](engine::Transform* t) { ExtendTransform::M_setLocalX(t, 7, false); },
         {7, 2, 3},
         {}},
        {"local y add",
         [](engine::Transform* t) { ExtendTransform::M_setLocalY(t, 7, true); },
         {1, 9, 3},
         {}},
        {"local z set",
         [](engine::Transform* t) { ExtendTransform::M_setLocalZ(t, 7, false); },
         {1, 2, 7},
         {}},
        {"world x set", [](engine::Transform* t) { ExtendTransform::M_setX(t, 17, false); }, {7, 2, 3}, {}},
        {"world y add", [](engine::Transform* t) { ExtendTransform::M_setY(t, 7, true); }, {1, 9, 3}, {}},
        {"world z set", [](engine::Transform* t) { ExtendTransform::M_setZ(t, 10, false); }, {1, 2, 10}, {}},
        {"angle x",
         [](engine::Transform* t) { ExtendTransform::M_setLocalRX(t, 30); },
         {1, 2, 3},
         {30, 0, 0}},
        {"angle y",
         [](engine::Transform* t) { ExtendTransform::M_setLocalRY(t, 30); },
         {1, 2, 3},
         {0, 30, 0}},
        {"angle z",
         [](engine::Transform* t) { ExtendTransform::M_setLocalRZ(t, 30); },
         {1, 2, 3},
         {0, 0, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player and new objects for each row, so no row starts from values left by the one
        // before.
        testsupport::SteppedPlayer player;
        auto* parent = GameObject::Create("parent");
        // Only x differs between world and local. In the "world x set" row 17 must become local 17
        // - 10 = 7; a setter writing the local value would leave 17.
        parent->transform()->set_position(Vector3(10, 0, 0));
        auto* child = Child("child", parent);
        child->transform()->set_localPosition(Vector3(1, 2, 3));
        c.apply(child->transform());
        const Vector3 p = child->transform()->localPosition();
        EXPECT_NEAR(p.x, c.local.x, 1e-4f);
        EXPECT_NEAR(p.y, c.local.y, 1e-4f);
        EXPECT_NEAR(p.z, c.local.z, 1e-4f);
        const Vector3 e = child->transform()->localEulerAngles();
        EXPECT_NEAR(e.x, c.euler.x, 1e-3f);
        EXPECT_NEAR(e.y, c.euler.y, 1e-3f);
        EXPECT_NEAR(e.z, c.euler.z, 1e-3f);
    }
    EXPECT_THROW(ExtendTransform::M_setLocalRZ(nullptr, 1), std::invalid_argument);
}

TEST(TransformExtension, DestroysMatchingChildrenAtTheEndOfTheFrame) {
    testsupport::SteppedPlayer player;
    auto* root = GameObject::Create("root");
    Child("item_1", root);
    // The capital letter keeps this child out of the match for "item", so only "item_1" goes and
    // two children remain.
    Child("Item_2", root);
    Child("other", root);
    TransformExtension::DestroyChildren(root->transform(), "item");
    // Destruction waits for the end of the frame, so code running right after the call still finds
    // all three children.
    EXPECT_EQ(root->transform()->childCount(), 3);
    player.Step(0.02);
    EXPECT_EQ(root->transform()->childCount(), 2);
    // Without a text every remaining child is destroyed.
    TransformExtension::DestroyChildren(root->transform());
    player.Step(0.02);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

}  // namespace
