#pragma once
// The Sign in with Apple package's component and the result it hands over.
// This build has no Apple sign-in flow: the component starts nothing.

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine::sdk {

struct SignInWithAppleResult {
    std::string error;  // empty: success
    int credentialState = 0;
    std::string displayName;
    std::string email;
    std::string idToken;
    std::string userId;
    int userDetectionStatus = 0;
};

class SignInWithApple : public Behaviour {};

}  // namespace engine::sdk
