#pragma once
// The marbles ball and obstacle for Lua (the Lua controller creates, sets up,
// freezes and destroys them), and ObstacleType.

namespace brevin {
class State;
}

void RegisterMarblesLua(brevin::State& state);
