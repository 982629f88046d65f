#pragma once
// Lua: ParticleSystemController, DepthParticleSystemController, ParticleScaler,
// SequenceFrameAnim, SingleSequenceFrameAnim, AniCurve and SenmorGame.OpenCloseAnimation.
// Needs the engine's bindings (graphics, animation, ui and effects) first.

namespace brevin {
class State;
}

void RegisterAnimLua(brevin::State& state);
