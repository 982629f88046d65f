#pragma once
// Sign in with Apple: a component placed in a scene or added by the scripts.
// This build has no Apple sign-in flow, so SignIn answers at once with
// (-1, "not in ios", "", "", "", "", 0); OnLogin maps a package result to
// OnSignInResult. Main thread.

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/signin/SignInWithApple.h"

class SignInWithAppleManger : public engine::Behaviour {
public:
    brevin::LuaFunction OnSignInResult;
    brevin::LuaFunction OnSignIOutResult;
    engine::Ref<engine::sdk::SignInWithApple> siwa;

    void SignIn();
    void SignOut();
    void OnLogin(const engine::sdk::SignInWithAppleResult& args);

protected:
    void Start() override;
};
