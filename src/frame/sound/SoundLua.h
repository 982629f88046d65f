#pragma once
// Lua bindings of the sound manager: DravikGame.SoundManager (a DravikGame.Manager) and its
// ducking entry DravikGame.VolumeVo. Bind the engine's classes (audio included) and the manager
// bases first.

namespace brevin {
class State;
}

void RegisterSoundLua(brevin::State& state);
