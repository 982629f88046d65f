/*
 * Answers for a device where nobody is signed in: queries give false, empty text or a null image,
 * and setup calls do nothing. Only authentication has a result to deliver, and it goes through the
 * main thread's queue.
 */
#include "engine/sdk/GameServicesSdk.h"

#include "engine/sdk/MainThread.h"

namespace engine::sdk {
namespace {

class SignedOutGameServicesSdk : public GameServicesSdk {
public:
    void PlayGamesInitialize(const PlayGamesClientConfiguration&) override {}
    void PlayGamesSetDebugLog(bool) override {}
    void PlayGamesActivate() override {}
    bool PlayGamesIsAuthenticated() override { return false; }
    std::string PlayGamesUserId() override { return {}; }
    std::string PlayGamesIdToken() override { return {}; }
    std::string PlayGamesAvatarUrl() override { return {}; }
    void PlayGamesSignOut() override {}
    void AuthenticateLocalUser(std::function<void(bool)> done) override {
        // Posted rather than called directly, so the completion does not run inside the caller's
        // own call. An empty callback is skipped, since invoking one would throw.
        if (done) MainThread::Post([done] { done(false); });
    }
    std::string LocalUserId() override { return {}; }
    std::string LocalUserName() override { return {}; }
    Texture2DPtr LocalUserImage() override { return nullptr; }
};

}  // namespace

std::shared_ptr<GameServicesSdk> GameServicesSdk::MakeDefault() {
    return std::make_shared<SignedOutGameServicesSdk>();
}

}  // namespace engine::sdk
