#pragma once
// Lua bindings of the framework's audio players: Ostrel.Framework.AudioSingle
// (New(clip), M_mute, M_play(loop), Pause, Stop, M_dispose, the read-write
// field gameObject and the write-only properties loop and volume) and
// Ostrel.Framework.AudioMulti (New(clip), M_mute, M_play, M_dispose,
// gameObject). Needs brevin::RegisterEngine and brevin::RegisterEngineAudio
// first.

namespace brevin {
class State;
}

namespace Ostrel::Framework {

void RegisterAudioLua(brevin::State& state);

}  // namespace Ostrel::Framework
