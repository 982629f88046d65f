#pragma once
// Lua bindings of the framework's values: `BigNum` (global) with New, ToString,
// ToNum and the metamethods __add, __sub, __mul, __div and __tostring, and
// `Ostrel.Game.CommonUtil` (child search, text digests, parenting and layers,
// sprites from textures, random numbers, colours, decimal trimming, module
// names, the platform name). Scene objects, textures and sprites need the
// engine's bindings in the same state.

namespace brevin {
class State;
}

namespace Ostrel::Framework {

void RegisterValuesLua(brevin::State& state);

}  // namespace Ostrel::Framework
