#include "services/signin/GooglePlayManger.h"

#include "engine/scene/Ref.h"
#include "engine/sdk/signin/GameServicesSdk.h"
#include "engine/web/WebRequest.h"
#include "frame/util/Util.h"
#include "services/ServiceCallbacks.h"
#include "services/ServiceSettings.h"
#include "services/TextureSprite.h"

namespace DravikGame {

using engine::sdk::GameServicesSdk;

engine::Texture2DPtr GooglePlayManger::BlackTexture() {
    static const engine::Texture2DPtr black = [] {
        auto t = std::make_shared<engine::Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) t->SetPixel(x, y, engine::Color32{0, 0, 0, 255});
        return t;
    }();
    return black;
}

void GooglePlayManger::Init(bool RequestServer, bool DebugLog) {
    auto sdk = GameServicesSdk::Current();
    engine::sdk::PlayGamesClientConfiguration configuration;
    configuration.requestEmail = true;
    configuration.requestIdToken = true;
    configuration.requestServerAuthCode = true;
    configuration.forceRefresh = RequestServer;
    sdk->PlayGamesInitialize(configuration);
    sdk->PlayGamesSetDebugLog(DebugLog);
    sdk->PlayGamesActivate();
}

void GooglePlayManger::ReportSignIn(bool success) {
    auto sdk = GameServicesSdk::Current();
    const std::string& webClientId = ServiceSettings::WebClientId;
    if (success)
        services::CallLua(OnSignInResult, "OnSignInResult", webClientId, sdk->PlayGamesUserId(),
                          sdk->PlayGamesIdToken(), 1);
    else
        services::CallLua(OnSignInResult, "OnSignInResult", webClientId, std::string(), std::string(), 0);
}

void GooglePlayManger::SignIn() {
    auto sdk = GameServicesSdk::Current();
    if (sdk->PlayGamesIsAuthenticated()) {
        ReportSignIn(true);
        return;
    }
    engine::Ref<GooglePlayManger> self(this);
    sdk->AuthenticateLocalUser([self](bool success) {
        if (auto* m = self.Get()) m->ReportSignIn(success);
    });
}

void GooglePlayManger::SignOut() {
    GameServicesSdk::Current()->PlayGamesSignOut();
    services::CallLua(OnSignIOutResult, "OnSignIOutResult");
}

void GooglePlayManger::RetrieveProfilePhoto(PhotoCallback callback) {
    photoCallback = std::move(callback);
    if (mImage) {
        AnswerPhoto();
        return;
    }
    StartCoroutine(LoadAvatar());
}

void GooglePlayManger::AnswerPhoto() {
    if (mImage)
        services::CallAction(photoCallback, "Profile photo callback", true,
                             services::SpriteOfWholeTexture(mImage));
    else
        services::CallAction(photoCallback, "Profile photo callback", false, engine::SpritePtr());
}

engine::Routine GooglePlayManger::LoadAvatar() {
    const std::string url = GameServicesSdk::Current()->PlayGamesAvatarUrl();
    if (url.empty()) {
        Util::Log("No URL found.");
        mImage = BlackTexture();
        AnswerPhoto();
        co_return;
    }
    auto request = engine::WebRequest::GetTexture(url);
    request->SendWebRequest();
    while (!request->isDone()) co_yield nullptr;
    if (request->isNetworkError() || request->isHttpError() || !request->texture()) {
        mImage = BlackTexture();
        Util::Log("Error downloading image: " + request->error());
    } else {
        mImage = request->texture();
    }
    AnswerPhoto();
}

}  // namespace DravikGame
