#pragma once
// Bindings of the engine's audio: AudioClip (name, length; AudioClip.Create)
// and AudioSource (a Behaviour: clip, loop, volume, mute, isPlaying, time;
// Play, Stop, Pause, UnPause, PlayOneShot with an optional volume scale). Lua
// globals. Needs RegisterEngine first (the scene classes are their bases).

namespace brevin {

class State;

void RegisterEngineAudio(State& state);

}  // namespace brevin
