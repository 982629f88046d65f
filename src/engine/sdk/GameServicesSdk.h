#pragma once
// Port of the game-services sign-in: the Google Play Games plugin and the
// engine's social platform user (Game Center on Apple systems, Play Games once
// activated). Completions arrive on the main thread. The default is a device
// where nobody is signed in: not authenticated, and authentication fails on
// the next frame.

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {

struct PlayGamesClientConfiguration {
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
};

class GameServicesSdk : public SdkPort<GameServicesSdk> {
public:
    virtual ~GameServicesSdk() = default;

    // Google Play Games.
    virtual void PlayGamesInitialize(const PlayGamesClientConfiguration& configuration) = 0;
    virtual void PlayGamesSetDebugLog(bool on) = 0;
    // Makes Play Games the engine's social platform.
    virtual void PlayGamesActivate() = 0;
    virtual bool PlayGamesIsAuthenticated() = 0;
    virtual std::string PlayGamesUserId() = 0;
    virtual std::string PlayGamesIdToken() = 0;
    // The Play Games local user's avatar address; empty when it has none.
    virtual std::string PlayGamesAvatarUrl() = 0;
    virtual void PlayGamesSignOut() = 0;

    // The social platform's local user.
    virtual void AuthenticateLocalUser(std::function<void(bool success)> done) = 0;
    virtual std::string LocalUserId() = 0;
    virtual std::string LocalUserName() = 0;
    virtual Texture2DPtr LocalUserImage() = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<GameServicesSdk> MakeDefault();
};

}  // namespace engine::sdk
