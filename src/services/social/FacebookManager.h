#pragma once
// The Facebook bridge (registered by the facade as "FacebookManager"): sign-in
// and sign-out, token refresh, app links, app requests, app events, link
// sharing, Graph requests, canvas payments and the profile photo, over the
// Facebook SDK port (engine/sdk/social/FacebookSdk.h). Every result goes to the Lua
// function stored in one of the callback fields, called only while it is a
// valid function. Main thread.

#include <functional>
#include <string>

#include "brevin/core/state/LuaFunction.h"
#include "engine/graphics/Sprite.h"
#include "engine/sdk/social/FacebookSdk.h"
#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class FacebookManager : public DravikGame::Manager {
public:
    using PhotoCallback = std::function<void(bool, engine::SpritePtr)>;

    FacebookManager() = default;

    brevin::LuaFunction OnInit;
    brevin::LuaFunction OnHide;
    brevin::LuaFunction OnAppLinkResult;
    brevin::LuaFunction OnRefreshCurrentAccessToken;
    brevin::LuaFunction OnAppRequestResult;
    brevin::LuaFunction OnShareResult;
    brevin::LuaFunction OnCustomRequestResult;
    brevin::LuaFunction OnPayResult;
    brevin::LuaFunction OnSignInResult;
    brevin::LuaFunction OnSignIOutResult;
    brevin::LuaFunction OnFBLoginForPublishResult;
    engine::Texture2DPtr LastResponseTexture;
    PhotoCallback photoCallback;

    void Init();
    void SignIn();
    void SignOut();
    void CallFBLoginForPublish();
    void RefreshCurrentAccessToken();
    void GetAppLink();
    void FetchDeferredAppLinkData();
    // Recipients and excluded ids are "," lists; requestMax is empty (0) or a
    // whole integer text, anything else throws std::invalid_argument.
    void AppRequest(const std::string& requestMessage, const std::string& requestTo,
                    const std::string& requestFilter, const std::string& requestExcludes,
                    const std::string& requestMax, const std::string& requestData,
                    const std::string& requestTitle);
    void LogAppEvent(const std::string& AppEventName, const std::string& Description,
                     const std::string& EventLog);
    void ShareLink(const std::string& shareLink, const std::string& shareTitle,
                   const std::string& shareDescription, const std::string& shareImage);
    void CustomRequest(const std::string& apiQuery);
    void CallPay(const std::string& payProduct);
    void RetrieveProfilePhoto(const std::string& apiQuery, PhotoCallback callback);

private:
    using Handler = void (FacebookManager::*)(const engine::sdk::FacebookResult*);
    engine::sdk::FacebookCallback Bind(Handler handler);
    void HandleSignIn(const engine::sdk::FacebookResult* result);
    void HandleTokenRefresh(const engine::sdk::FacebookResult* result);
    void HandlePublishLogin(const engine::sdk::FacebookResult* result);
    void HandleAppLink(const engine::sdk::FacebookResult* result);
    void HandleAppRequest(const engine::sdk::FacebookResult* result);
    void HandleShare(const engine::sdk::FacebookResult* result);
    void HandleCustomRequest(const engine::sdk::FacebookResult* result);
    void HandlePay(const engine::sdk::FacebookResult* result);
    void HandlePhoto(const engine::sdk::FacebookResult* result);
};

}  // namespace DravikGame
