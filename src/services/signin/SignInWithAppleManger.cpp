#include "services/signin/SignInWithAppleManger.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "services/ServiceCallbacks.h"

void SignInWithAppleManger::Start() {
    auto* child = engine::GameObject::Create("SignInWithApple");
    child->transform()->SetParent(transform());
    siwa = child->AddComponent<engine::sdk::SignInWithApple>();
}

void SignInWithAppleManger::SignIn() {
    services::CallLua(OnSignInResult, "OnSignInResult", -1, std::string("not in ios"), std::string(),
                      std::string(), std::string(), std::string(), 0);
}

void SignInWithAppleManger::SignOut() {
    services::CallLua(OnSignIOutResult, "OnSignIOutResult");
}

void SignInWithAppleManger::OnLogin(const engine::sdk::SignInWithAppleResult& args) {
    if (!args.error.empty()) {
        services::CallLua(OnSignInResult, "OnSignInResult", args.credentialState, args.error, std::string(),
                          std::string(), std::string(), std::string(), 0);
        engine::Debug::Log("apple login fail");
        return;
    }
    services::CallLua(OnSignInResult, "OnSignInResult", args.credentialState, std::string("ok"),
                      args.displayName, args.email, args.idToken, args.userId, args.userDetectionStatus);
    engine::Debug::Log("apple login success");
}
