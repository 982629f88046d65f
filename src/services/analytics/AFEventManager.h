#pragma once
// Attribution events. For now only its place among the managers on the manager object; its work comes with
// the attribution bridge.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class AFEventManager : public DravikGame::Manager {
public:
    AFEventManager() = default;
};

}  // namespace DravikGame
