#pragma once
// Bindings of the engine types scripts use: Object, GameObject, Component,
// Behaviour, Transform, Time, Input (with KeyCode), Application (with
// RuntimePlatform, NetworkReachability), PlayerPrefs and Debug logging. They
// are Lua globals. Value types (Vector2, Vector3, Color, Quaternion) come from
// the base library.

namespace brevin {

class State;

void RegisterEngine(State& state);

}  // namespace brevin
