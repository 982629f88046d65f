/*
 * Checks how skeleton animations are parsed, played, queued and reported, first on a bare
 * animation state and last through a component built from a template. The state tests share one
 * small JSON description and a Recorder, which loads it into the state and turns its callbacks
 * into text lines. A test then sets or queues animations, advances the state by a chosen time and
 * compares the lines gathered since it last took them. The order of the lines matters as much as
 * their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scenes/SceneManager.h"
#include "support/QuietLog.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::SkeletonAnimationState;
using engine::SkeletonData;

// Animation 1 lists its events out of time order, so the parsing test can see that they get
// sorted. The land event lies exactly on the 0.25 end of animation 3, which is still accepted as
// within it.
constexpr const char* kFigure = R"({"animations": [
    {"name": "1", "duration": 1.0, "events": [{"name": "step", "time": 0.5}, {"name": "start", "time": 0}]},
    {"name": "2", "duration": 0.4},
    {"name": "3", "duration": 0.25, "events": [{"name": "land", "time": 0.25}]}]})";

// Records every callback as one line: "start 1", "event 1 step", "complete 1".
struct Recorder {
    // The callbacks capture this recorder's address, so it must stay where it was built and
    // outlive the updates that call them.
    explicit Recorder(SkeletonAnimationState& s) {
        s.set_data(SkeletonData::Parse(kFigure, nullptr));
        s.onStart = [this](const engine::TrackEntry& e) { lines.push_back("start " + e.animationName); };
        s.onComplete = [this](const engine::TrackEntry& e) {
            lines.push_back("complete " + e.animationName);
        };
        s.onEvent = [this](const engine::TrackEntry& e, const SkeletonData::Event& ev) {
            lines.push_back("event " + e.animationName + " " + ev.name);
        };
    }
    // Hands over the lines and starts afresh, so an expectation covers just what happened since
    // the previous call. The clear is needed because a moved-from vector is valid but not
    // guaranteed to be empty.
    std::vector<std::string> Take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST(SkeletonData, ADamagedDescriptionIsRefusedWithItsReason) {
    // Each description has a single fault, and its reason is a fragment looked for inside the
    // error text, so the wording around it may change.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"{", "not valid JSON"},
        {R"({"anims": []})", "no list of animations"},
        {R"({"animations": [{"duration": 1}]})", "has no name"},
        {R"({"animations": [{"name": "a"}, {"name": "a"}]})", "named twice"},
        {R"({"animations": [{"name": "a", "duration": -1}]})", "not a time"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
         "within the animation"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonData::Parse(c.json, &error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    auto data = SkeletonData::Parse(kFigure, nullptr);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->FindAnimation("1"), nullptr);
    EXPECT_EQ(data->FindAnimation("1")->events[0].name, "start");  // kept in time order
}

TEST(SkeletonAnimationState, AnimationsPlayOnceOrLoopWithTheirEventsAndCompletions) {
    SkeletonAnimationState s;
    Recorder r(s);
    ASSERT_NE(s.SetAnimation(0, "1", false), nullptr);
    EXPECT_EQ(r.Take(), (Lines{"start 1"}));
    // The event at time 0 comes with the first update, not with SetAnimation, which reported just
    // the start.
    s.Update(0.25f);
    EXPECT_EQ(r.Take(), (Lines{"event 1 start"}));
    s.Update(0.5f);
    EXPECT_EQ(r.Take(), (Lines{"event 1 step"}));
    // The three updates add up to 0.25 + 0.5 + 0.25 = 1.0, and reaching the length exactly is
    // enough to complete.
    s.Update(0.25f);
    EXPECT_EQ(r.Take(), (Lines{"complete 1"}));
    s.Update(5.0f);  // holds its end, completes once only
    EXPECT_TRUE(r.Take().empty());
    EXPECT_EQ(s.GetCurrent(0)->animationName, "1");

    ASSERT_NE(s.SetAnimation(0, "3", true), nullptr);
    // Drops the "start 3" line so the next comparison holds just what the update reports.
    r.Take();
    s.Update(0.6f);  // 2.4 loops: the event at the end of each loop, then its completion
    EXPECT_EQ(r.Take(), (Lines{"event 3 land", "complete 3", "event 3 land", "complete 3"}));
    EXPECT_EQ(s.GetCurrent(0)->completions, 2);
}

TEST(SkeletonAnimationState, AQueuedAnimationFollowsTheCurrentOneAndSetAnimationEmptiesTheQueue) {
    SkeletonAnimationState s;
    Recorder r(s);
    s.SetAnimation(0, "2", false);
    s.AddAnimation(0, "3", true);
    s.AddAnimation(0, "1", false);
    ASSERT_EQ(s.Queue(0).size(), 2u);
    r.Take();
    s.Update(0.3f);
    EXPECT_EQ(s.GetCurrent(0)->animationName, "2");
    // 0.3 + 0.1 reaches the 0.4 length of animation 2, and the next in the queue starts within the
    // same update.
    s.Update(0.1f);
    EXPECT_EQ(r.Take(), (Lines{"complete 2", "start 3"}));
    EXPECT_TRUE(s.GetCurrent(0)->loop);
    s.Update(0.25f);  // the looping one hands over at the end of its loop
    EXPECT_EQ(r.Take(), (Lines{"event 3 land", "complete 3", "start 1"}));
    EXPECT_TRUE(s.Queue(0).empty());

    // Queued with a delay after a looping one: once it has played that long.
    s.SetAnimation(0, "3", true);
    // The delay of 0.3 is longer than the 0.25 loop, so the end of the first loop does not trigger
    // the change: at 0.2 animation 3 still plays, at 0.3 animation 2 has taken over.
    s.AddAnimation(0, "2", false, 0.3f);
    s.Update(0.2f);
    EXPECT_EQ(s.GetCurrent(0)->animationName, "3");
    s.Update(0.1f);
    EXPECT_EQ(s.GetCurrent(0)->animationName, "2");

    // On an empty track it starts at once; after a finished one-shot, at the next update.
    s.ClearTracks();
    EXPECT_EQ(s.GetCurrent(0), nullptr);
    s.AddAnimation(1, "2", false);
    EXPECT_EQ(s.GetCurrent(1)->animationName, "2");
    // 0.5 goes past the 0.4 length, so animation 2 has finished and is holding its end when the
    // next one is queued.
    s.Update(0.5f);
    s.AddAnimation(1, "1", false);
    // An update of no time at all is enough for the handover.
    s.Update(0.0f);
    EXPECT_EQ(s.GetCurrent(1)->animationName, "1");

    // Puts an entry in the queue first, so that finding it empty afterwards shows that
    // SetAnimation cleared it.
    s.AddAnimation(1, "3", false);
    s.SetAnimation(1, "2", false);
    EXPECT_TRUE(s.Queue(1).empty());
}

TEST(SkeletonAnimationState, AnUnknownNameIsAnErrorLineAndChangesNothing) {
    testsupport::QuietLog quiet;
    engine::LogCapture log;
    SkeletonAnimationState s;
    Recorder r(s);
    // Gives the track a current animation, so the failed calls have something they could wrongly
    // replace.
    s.SetAnimation(0, "1", true);
    EXPECT_EQ(s.SetAnimation(0, "9", false), nullptr);
    EXPECT_EQ(s.AddAnimation(0, "9", false), nullptr);
    EXPECT_EQ(s.GetCurrent(0)->animationName, "1");
    EXPECT_TRUE(s.Queue(0).empty());
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              (Lines{"Animation not found: 9", "Animation not found: 9"}));
}

TEST(SkeletonAnimationState, ACallbackMayReplaceTheAnimationItReportsOn) {
    SkeletonAnimationState s;
    Recorder r(s);
    // Takes the place of the callback the Recorder installed, so it must be assigned after the
    // Recorder is built and has to add the "complete" line itself.
    s.onComplete = [&](const engine::TrackEntry& e) {
        r.lines.push_back("complete " + e.animationName);
        if (e.animationName == "2") s.SetAnimation(0, "3", false);
    };
    s.SetAnimation(0, "2", true);
    r.Take();
    s.Update(1.0f);  // would be 2.5 loops; the replacement ends this track's update
    // Animation 3 gets none of the 0.6 left over from the update; with its length of 0.25 that
    // would have added its land event and completion here.
    EXPECT_EQ(r.Take(), (Lines{"complete 2", "start 3"}));
    EXPECT_EQ(s.GetCurrent(0)->animationName, "3");
}

TEST(SkeletonGraphic, FromATemplateItStartsItsStartingAnimationAndRunsOnGameTime) {
    testsupport::SteppedPlayer player;
    // The description goes in as a nested JSON object, not as a quoted string. The closing text
    // after it ends the fields, the component, the list and the root object, in that order.
    const std::string tree = std::string(R"({"name": "Figure", "components": [
        {"type": "SkeletonGraphic", "fields": {"startingAnimation": "2", "startingLoop": true,
         "timeScale": 2, "skeletonData": )") +
                             kFigure + "}}]}";
    std::string error;
    auto t = engine::GameObjectTemplate::Parse("Figure", tree, &error);
    ASSERT_NE(t, nullptr) << error;
    engine::GameObject* go = t->Instantiate();
    auto* g = go->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->AnimationState().GetCurrent(0), nullptr);
    EXPECT_EQ(g->AnimationState().GetCurrent(0)->animationName, "2");
    // The starting animation is already current, but no frame has run, so the pose is still
    // untouched.
    EXPECT_TRUE(g->atSetupPose());
    int completes = 0;
    g->AnimationState().onComplete = [&](const engine::TrackEntry&) { ++completes; };
    // Eleven frames give 0.44 s of animation time, clear of the 0.4 s loop end and well short of
    // the second at 0.8 s. Ten frames would land right on the end, where rounding could decide the
    // count.
    player.StepFrames(11, 0.02);  // 0.22 s of game time at twice the speed: one loop of 0.4 s
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(g->atSetupPose());
    g->SetToSetupPose();
    g->ClearTracks();
    EXPECT_TRUE(g->atSetupPose());

    // A copy has the same description and starts its own starting animation.
    auto* copy = engine::Instantiate(g);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->skeletonData(), g->skeletonData());
    // The original's tracks were cleared before the copy was made, so this entry comes from the
    // copy's own starting animation and not from a copied track.
    ASSERT_NE(copy->AnimationState().GetCurrent(0), nullptr);
    EXPECT_EQ(copy->AnimationState().GetCurrent(0)->animationName, "2");
    EXPECT_FLOAT_EQ(copy->timeScale, 2.0f);
    engine::SceneManager::Reset();
}

}  // namespace
