#include "services/signin/GameCenterManager.h"

#include "engine/scene/Ref.h"
#include "engine/sdk/GameServicesSdk.h"
#include "services/ServiceCallbacks.h"
#include "services/TextureSprite.h"

namespace DravikGame {

using engine::sdk::GameServicesSdk;

void GameCenterManager::SignIn() {
    engine::Ref<GameCenterManager> self(this);
    GameServicesSdk::Current()->AuthenticateLocalUser([self](bool success) {
        auto* m = self.Get();
        if (m == nullptr) return;
        auto sdk = GameServicesSdk::Current();
        if (success)
            services::CallLua(m->OnLoginResult, "OnLoginResult", sdk->LocalUserId(), sdk->LocalUserName(), 1);
        else
            services::CallLua(m->OnLoginResult, "OnLoginResult", std::string(), std::string(), 0);
    });
}

void GameCenterManager::SignOut() {
    services::CallLua(OnSignIOutResult, "OnSignIOutResult");
}

void GameCenterManager::RetrieveProfilePhoto(PhotoCallback callback) {
    if (!callback) return;
    if (auto image = GameServicesSdk::Current()->LocalUserImage())
        services::CallAction(callback, "Profile photo callback", true, services::SpriteOfWholeTexture(image));
    else
        services::CallAction(callback, "Profile photo callback", false, engine::SpritePtr());
}

}  // namespace DravikGame
