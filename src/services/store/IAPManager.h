#pragma once
// Store purchases. For now only its place among the managers on the manager object; its work comes with the
// purchase bridge.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class IAPManager : public DravikGame::Manager {
public:
    IAPManager() = default;
};

}  // namespace DravikGame
