#pragma once
// Sign-in with the engine's social platform user (Game Center on Apple
// systems), registered by the facade as "GameCenterManager". Results go to the
// Lua functions in OnLoginResult (user id, user name, 1; or "", "", 0) and
// OnSignIOutResult. Main thread.

#include <functional>

#include "brevin/core/state/LuaFunction.h"
#include "engine/graphics/Sprite.h"
#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class GameCenterManager : public DravikGame::Manager {
public:
    using PhotoCallback = std::function<void(bool, engine::SpritePtr)>;

    GameCenterManager() = default;

    brevin::LuaFunction OnLoginResult;
    brevin::LuaFunction OnSignIOutResult;

    void Init() {}
    void SignIn();
    // There is no platform sign-out: only the callback.
    void SignOut();
    void RetrieveProfilePhoto(PhotoCallback callback);
};

}  // namespace DravikGame
