#pragma once
// Lua: ParticleSystemController, DepthParticleSystemController, ParticleScaler,
// SequenceFrameAnim, SingleSequenceFrameAnim and SenmorGame.OpenCloseAnimation.
// Needs the engine's bindings (graphics, ui and effects) first.

namespace brevin {
class State;
}

void RegisterAnimLua(brevin::State& state);
