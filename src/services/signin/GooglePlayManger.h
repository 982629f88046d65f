#pragma once
// Game-services sign-in on Android. For now only its place among the managers on the manager object; its work
// comes with the sign-in bridge.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class GooglePlayManger : public DravikGame::Manager {
public:
    GooglePlayManger() = default;
};

}  // namespace DravikGame
