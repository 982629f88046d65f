#pragma once
// The social sign-in and sharing bridge. For now only its place among the managers on the manager object; its
// work comes with the social bridge.

#include "frame/mvc/Manager.h"

namespace DravikGame {

class FacebookManager : public DravikGame::Manager {
public:
    FacebookManager() = default;
};

}  // namespace DravikGame
