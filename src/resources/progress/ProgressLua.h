#pragma once
// The progress factory and progress objects as opaque Lua values: scripts hold
// them and hand them back to native code (the behaviour component's progress
// calls); they have no members of their own in Lua. App.ProgressFactory and
// App.IProgress.

namespace brevin {
class State;
}

void RegisterProgressLua(brevin::State& state);
