#pragma once
// Lua bindings of the framework's values: `BigNum` (global) with New, ToString,
// ToNum and the metamethods __add, __sub, __mul, __div and __tostring, and
// `Ostrel.Game.CommonUtil` (text digests, random numbers, colours, decimal
// trimming, module names, the platform name).

namespace brevin {
class State;
}

namespace Ostrel::Framework {

void RegisterValuesLua(brevin::State& state);

}  // namespace Ostrel::Framework
