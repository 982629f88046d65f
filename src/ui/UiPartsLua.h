#pragma once
// Bindings of the UI toolkit's parts the behaviour component reaches:
// DravikGame.EnhanceScrollView (AddItem), DravikGame.EnhanceItem and the press
// components DravikGame.ButtonLongPress, ButtonPressDown and ButtonPressUp.
// Needs the engine (with its UI) first.

namespace brevin {
class State;
}

void RegisterUiPartsLua(brevin::State& state);
