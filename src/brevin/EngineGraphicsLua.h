#pragma once
// Bindings of the engine's camera and UI data types: Rect, RectTransform,
// Camera, CanvasScaler (with ScreenMatchMode) and Texture2D. Lua globals.
// Needs RegisterEngine first (the scene classes are their bases).

namespace brevin {

class State;

void RegisterEngineGraphics(State& state);

}  // namespace brevin
