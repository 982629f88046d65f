#include "services/signin/SignInLua.h"

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "services/signin/GameCenterManager.h"
#include "services/signin/GooglePlayManger.h"
#include "services/signin/SignInWithAppleManger.h"

void RegisterSignInLua(brevin::State& state) {
    // Sprite is the engine graphics area's, bound before.
    brevin::Class<engine::sdk::SignInWithApple, engine::Behaviour>(state, "", "SignInWithApple");

    using DravikGame::GameCenterManager;
    using DravikGame::GooglePlayManger;
    brevin::Class<GooglePlayManger, DravikGame::Manager>(state, "", "GooglePlayManger")
        .Method("Init", &GooglePlayManger::Init)
        .Method("SignIn", &GooglePlayManger::SignIn)
        .Method("SignOut", &GooglePlayManger::SignOut)
        .Method("RetrieveProfilePhoto", &GooglePlayManger::RetrieveProfilePhoto)
        .Property("OnSignInResult", &GooglePlayManger::OnSignInResult)
        .Property("OnSignIOutResult", &GooglePlayManger::OnSignIOutResult);
    brevin::Class<GameCenterManager, DravikGame::Manager>(state, "DravikGame", "GameCenterManager")
        .Method("Init", &GameCenterManager::Init)
        .Method("SignIn", &GameCenterManager::SignIn)
        .Method("SignOut", &GameCenterManager::SignOut)
        .Method("RetrieveProfilePhoto", &GameCenterManager::RetrieveProfilePhoto)
        .Property("OnLoginResult", &GameCenterManager::OnLoginResult)
        .Property("OnSignIOutResult", &GameCenterManager::OnSignIOutResult);
    brevin::Class<SignInWithAppleManger, engine::Behaviour>(state, "", "SignInWithAppleManger")
        .Method("SignIn", &SignInWithAppleManger::SignIn)
        .Method("SignOut", &SignInWithAppleManger::SignOut)
        .Property("OnSignInResult", &SignInWithAppleManger::OnSignInResult)
        .Property("OnSignIOutResult", &SignInWithAppleManger::OnSignIOutResult)
        .Property("siwa", [](SignInWithAppleManger& m) { return m.siwa.Get(); });
}
