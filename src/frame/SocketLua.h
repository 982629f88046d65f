#pragma once
// Lua bindings of the game-server socket: the global class ByteBuffer and
// DravikGame.NetworkManager.

namespace brevin {
class State;
}

void RegisterSocketLua(brevin::State& state);
