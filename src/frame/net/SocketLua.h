#pragma once
// Lua bindings of the game-server socket: the global class ByteBuffer and
// DravikGame.NetworkManager. The engine's classes (brevin::RegisterEngine) and the manager
// bases (RegisterManagerBasesLua) are bound first: the network manager is a DravikGame.Manager.

namespace brevin {
class State;
}

void RegisterSocketLua(brevin::State& state);
