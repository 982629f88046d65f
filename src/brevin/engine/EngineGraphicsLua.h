#pragma once
// Bindings of the engine's camera and UI data types: Rect, RectTransform,
// Camera, CanvasScaler (with ScreenMatchMode) and Texture2D; and of the web
// download handler and the cancellation source that the file loaders use. Lua
// globals.
// Needs RegisterEngine first (the scene classes are their bases).

namespace brevin {

class State;

void RegisterEngineGraphics(State& state);

}  // namespace brevin
