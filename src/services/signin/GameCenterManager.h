#pragma once
// Game-services sign-in on iOS. For now only its place among the managers on the manager object; its work
// comes with the sign-in bridge.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class GameCenterManager : public DravikGame::Manager {
public:
    GameCenterManager() = default;
};

}  // namespace DravikGame
