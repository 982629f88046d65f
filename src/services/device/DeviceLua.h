#pragma once

namespace brevin {
class State;
}

// plugins_3th.LongTimeNoOperation (the other device helpers are native only).
void RegisterDeviceLua(brevin::State& state);
