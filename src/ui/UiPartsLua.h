#pragma once
// Bindings of the UI toolkit's press components the behaviour component
// reaches: DravikGame.ButtonLongPress, ButtonPressDown and ButtonPressUp. The
// carousel it fills is bound with the scrolling widgets (RegisterScrollLua).
// Needs the engine (with its UI) first.

namespace brevin {
class State;
}

void RegisterUiPartsLua(brevin::State& state);
