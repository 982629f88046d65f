#pragma once

namespace brevin {
class State;
}

// FireBaseManager and AFEventManager.
void RegisterAnalyticsLua(brevin::State& state);
