#pragma once
// The game-services stand-in that tests drive: the account's facts are set by
// the test, calls are recorded, and an authentication waits until the test
// completes it (success signs the player in).

#include <functional>
#include <vector>

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/signin/GameServicesSdk.h"

namespace engine::sdk {

class RecordingGameServicesSdk : public GameServicesSdk, public CallRecorder {
public:
    void PlayGamesInitialize(const PlayGamesClientConfiguration& configuration) override;
    void PlayGamesSetDebugLog(bool on) override;
    void PlayGamesActivate() override;
    bool PlayGamesIsAuthenticated() override { return authenticated; }
    std::string PlayGamesUserId() override { return userId; }
    std::string PlayGamesIdToken() override { return idToken; }
    std::string PlayGamesAvatarUrl() override { return avatarUrl; }
    void PlayGamesSignOut() override;
    void AuthenticateLocalUser(std::function<void(bool success)> done) override;
    std::string LocalUserId() override { return userId; }
    std::string LocalUserName() override { return userName; }
    Texture2DPtr LocalUserImage() override { return image; }

    // Test side.
    bool authenticated = false;
    std::string userId = "player-1";
    std::string userName = "Knight";
    std::string idToken = "id-token-1";
    std::string avatarUrl;
    Texture2DPtr image;
    void CompleteAuthentication(bool success);

private:
    std::vector<std::function<void(bool)>> waiting_;
};

}  // namespace engine::sdk
