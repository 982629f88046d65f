#pragma once
// Bindings of the engine's animation curves: Keyframe (time, value, inTangent,
// outTangent; New(time, value) or New(time, value, in, out)) and
// AnimationCurve (New(); Evaluate, AddKey(key) or AddKey(time, value),
// RemoveKey, keys, length). Lua globals; components hand their curve fields
// out as the same shared curve, so a script that edits one edits the
// component's.

namespace brevin {

class State;

void RegisterEngineAnimation(State& state);

}  // namespace brevin
