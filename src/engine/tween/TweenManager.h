#pragma once
// Owns the running tweens of each player loop and advances them: Normal ones
// after every Update, Late ones after LateUpdate, Fixed ones in each fixed
// step, on the scaled clock unless a tween ignores the time scale. A tween
// made while another is advancing first advances in the next pass. The loop
// calls Update from its own frame hooks and ForgetLoop when it goes.

#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    // Runs the tween from the next pass of the current loop.
    static void Add(TweenPtr tween);
    static void Update(PlayerLoop* loop, UpdateType type, float deltaTime, float unscaledDeltaTime);
    static void ForgetLoop(PlayerLoop* loop);

    // Kills every tween of the current loop whose target is `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Tweens of the current loop that are still active.
    static std::size_t ActiveCount();
    // Those tweens, in the order they were made (for tools and tests).
    static std::vector<TweenPtr> Active();
};

}  // namespace engine
