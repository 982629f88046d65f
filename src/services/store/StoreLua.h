#pragma once

namespace brevin {
class State;
}

// DravikGame.IAPManager and the purchase package's product types (Purchasing.Product ...).
void RegisterStoreLua(brevin::State& state);
