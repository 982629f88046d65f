#pragma once
// Bindings of the engine's effect stand-ins: Material, Renderer,
// ParticleSystem (with its renderer), TrailRenderer, AnimationClip, Animation,
// Animator, VideoPlayer, GL (with its record) and the spline package (BezierSpline, BezierPoint and
// its HandleMode, the two walkers). Lua globals.
// Needs RegisterEngine, RegisterEngineGraphics and RegisterEngineUi first.

namespace brevin {

class State;

void RegisterEngineEffects(State& state);

}  // namespace brevin
