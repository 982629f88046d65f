#pragma once
// Bindings of the motion area: the value tweens of TweenManager (Tavrel, TavrelDouble).
// Needs the engine (its value types and Tween) and BigNum bound first.

namespace brevin {
class State;
}

void RegisterMotionLua(brevin::State& state);
