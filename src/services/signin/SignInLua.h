#pragma once

namespace brevin {
class State;
}

// GooglePlayManger, DravikGame.GameCenterManager and SignInWithAppleManger.
void RegisterSignInLua(brevin::State& state);
