#pragma once
// Google Play Games sign-in (registered by the facade as "GooglePlayManger").
// Results go to the Lua functions in OnSignInResult (web client id, player id,
// id token, 1 on success; web client id, "", "", 0 on failure) and
// OnSignIOutResult. The avatar is fetched once and then served from mImage; a
// missing or failing avatar becomes the plain black texture, reported as a
// success. The web client id is a setting (ServiceSettings) and never logged.
// Main thread.

#include <functional>

#include "brevin/core/state/LuaFunction.h"
#include "engine/graphics/Sprite.h"
#include "engine/routine/Routine.h"
#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class GooglePlayManger : public DravikGame::Manager {
public:
    using PhotoCallback = std::function<void(bool, engine::SpritePtr)>;

    GooglePlayManger() = default;

    brevin::LuaFunction OnSignInResult;
    brevin::LuaFunction OnSignIOutResult;
    engine::Texture2DPtr mImage;
    PhotoCallback photoCallback;

    void Init(bool RequestServer, bool DebugLog);
    void SignIn();
    void SignOut();
    void RetrieveProfilePhoto(PhotoCallback callback);

    // The engine's plain black texture (4 x 4).
    static engine::Texture2DPtr BlackTexture();

private:
    void ReportSignIn(bool success);
    void AnswerPhoto();
    engine::Routine LoadAvatar();
};

}  // namespace DravikGame
