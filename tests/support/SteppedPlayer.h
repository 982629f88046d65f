#pragma once
// A fresh scene and player loop on a manual clock, for tests: each test makes
// its own, so nothing carries over between tests. Frames run only when the test
// steps them, with the frame time it chooses; nothing sleeps.
//
//     testsupport::SteppedPlayer player;
//     auto* go = engine::GameObject::Create("root");
//     go->AddComponent<MyBehaviour>();
//     player.StepFrames(3, 0.02);

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/ManualClock.h"

namespace testsupport {

class SteppedPlayer {
public:
    SteppedPlayer();
    // Destroys the scene's objects (OnDisable, OnDestroy) while the loop is
    // still current, then restores whatever was current before.
    ~SteppedPlayer();
    SteppedPlayer(const SteppedPlayer&) = delete;
    SteppedPlayer& operator=(const SteppedPlayer&) = delete;

    engine::Scene& scene() { return scene_; }
    engine::PlayerLoop& loop() { return loop_; }
    engine::ManualClock& clock() { return clock_; }

    // Advances the clock by dt seconds and runs one frame.
    void Step(double dt = 0.02);
    void StepFrames(int frames, double dt = 0.02);

private:
    engine::ManualClock clock_;
    engine::Scene scene_;
    engine::PlayerLoop loop_;
};

}  // namespace testsupport
