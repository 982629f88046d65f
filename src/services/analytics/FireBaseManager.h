#pragma once
// Analytics and push-messaging registration. For now only its place among the managers on the manager object;
// its work comes with the analytics bridge.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class FireBaseManager : public DravikGame::Manager {
public:
    FireBaseManager() = default;
};

}  // namespace DravikGame
