#pragma once
// Input for scripts of the script mode (there is no screen to touch): presses,
// releases and clicks on an object named by its path from a scene root
// ("VekPanel/JumpBtn"), and contacts between two objects' 2D colliders. The
// pointer events go straight to the object's handlers (as a touch on it would,
// with the event at the object's position); contacts are delivered in the next
// physics step. An unknown path, or an object without a 2D collider for a
// contact, is a script error naming it. Seed makes the games' draws repeatable. Bound as the global
// "Headless" only in the script mode: the plain player's Lua surface has no such module.

#include <string_view>

namespace brevin {
class State;
}

class Headless {
public:
    static void Press(std::string_view path);
    static void Release(std::string_view path);
    static void Click(std::string_view path);
    // A trigger contact: "enter", "stay" or "exit".
    static void Trigger(std::string_view pathA, std::string_view pathB, std::string_view phase);
    static void Collision(std::string_view pathA, std::string_view pathB, std::string_view phase);
    // Seeds the games' random source, so a scripted run plays the same every time.
    static void Seed(double seed);
};

void RegisterHeadlessLua(brevin::State& state);
