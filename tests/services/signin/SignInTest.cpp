/*
 * Runs the Google Play, Game Center and Sign in with Apple components against a fake SDK and
 * checks the texts their callbacks receive. A test puts Recorder functions into a component's
 * callback fields, calls the component from Lua, lets the fake finish the authentication and reads
 * the recorded calls with Got(), which also empties the record. Photos take another path: the C++
 * callback from Photo() collects them in a list. The last test installs no fake, so the default
 * SDK answers there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "resources/bundles/paths/Global.h"
#include "services/ServiceSettings.h"
#include "services/signin/GameCenterManager.h"
#include "services/signin/GooglePlayManger.h"
#include "services/signin/SignInLua.h"
#include "services/signin/SignInWithAppleManger.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/sdk/signin/RecordingGameServicesSdk.h"

namespace {

using DravikGame::GameCenterManager;
using DravikGame::GooglePlayManger;
using engine::sdk::GameServicesSdk;
using engine::sdk::RecordingGameServicesSdk;

constexpr const char* kWebClientId = "1234567890123-abcdefghijklmnopqrstuvwxyz012345.apps.example";

class SignInTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    // WebClientId is static and outlives a test, so TearDown has to put the defaults back.
    void SetUp() override { ServiceSettings::WebClientId = kWebClientId; }
    void TearDown() override { ServiceSettings::ResetToDefaults(); }
    std::string Got() { return lua.Got(); }
    std::vector<std::string> photos;
    // Turns each answer into a text: a 16x12 sprite gives "true 16x12", a missing one "false
    // empty". The casts to int keep std::to_string from printing float decimals. The callback
    // holds this, so it must not run after the fixture is gone.
    GooglePlayManger::PhotoCallback Photo() {
        return [this](bool ok, engine::SpritePtr s) {
            photos.push_back(std::string(ok ? "true " : "false ") +
                             (s ? std::to_string(static_cast<int>(s->rect().width)) + "x" +
                                      std::to_string(static_cast<int>(s->rect().height))
                                : "empty"));
        };
    }

    // Members are destroyed in reverse order: the Lua state goes first, then the fake SDK, then
    // the player.
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<GameServicesSdk, RecordingGameServicesSdk> sdk;
    testsupport::LuaFixture lua{&RegisterSignInLua};
};

TEST_F(SignInTest, GooglePlaySignInAnswersWithTheWebClientIdAndTheAccount) {
    engine::LogCapture log;
    auto* gp = engine::GameObject::Create("root")->AddComponent<GooglePlayManger>();
    lua.SetGlobal("gp", gp);
    lua.Do(
        R"(gp.OnSignInResult = Recorder("in") gp.OnSignIOutResult = Recorder("out") gp:Init(true, false))");
    // The whole list is compared, so the order counts too: configuration first, activation last.
    EXPECT_EQ(sdk->Texts(),
              (std::vector<std::string>{
                  "PlayGamesInitialize(email true, idToken true, serverAuthCode true, forceRefresh true)",
                  "PlayGamesSetDebugLog(false)",
                  "PlayGamesActivate()",
              }));
    lua.Do("gp:SignIn()");
    EXPECT_EQ(Got(), "");
    sdk->CompleteAuthentication(false);
    // A failed sign-in still hands over the web client id; player and token stay blank and the
    // status is 0.
    EXPECT_EQ(Got(), std::string("in(") + kWebClientId + ", , , 0)");
    lua.Do("gp:SignIn()");
    sdk->CompleteAuthentication(true);
    lua.Do("gp:SignIn()");  // already signed in: at once, no new authentication
    const std::string success = std::string("in(") + kWebClientId + ", player-1, id-token-1, 1)";
    EXPECT_EQ(Got(), success + "; " + success);
    // Three SignIn calls give two authentications: the failed first one does not count as signed
    // in, so the second asks again, and the third is answered from the second's success.
    EXPECT_EQ(sdk->Count("AuthenticateLocalUser"), 2u);
    lua.Do("gp:SignOut()");
    EXPECT_EQ(Got(), "out()");
    EXPECT_EQ(sdk->Count("PlayGamesSignOut"), 1u);
    // The callback receives the client id, but the log must not. Searching for its leading digits
    // also catches an id that was logged in part.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("1234567890123"), std::string::npos) << e.text;
}

TEST_F(SignInTest, GooglePlayAvatarIsFetchedOnceWithABlackPlaceholder) {
    Ostrel::Game::Global::log_on_screen = true;
    engine::LogCapture log;
    auto* gp = engine::GameObject::Create("root")->AddComponent<GooglePlayManger>();
    gp->RetrieveProfilePhoto(Photo());
    EXPECT_TRUE(log.Contains("No URL found."));
    sdk->avatarUrl = "file:///never/read.png";
    gp->RetrieveProfilePhoto(Photo());  // served from the cache
    // No Step() runs before this check, so both answers came at once. 4x4 is the size of the
    // placeholder, and a missing URL still answers true.
    EXPECT_EQ(photos, (std::vector<std::string>{"true 4x4", "true 4x4"}));
    EXPECT_EQ(gp->mImage, GooglePlayManger::BlackTexture());
    // Alpha 255 means opaque black, not a transparent pixel.
    EXPECT_EQ(GooglePlayManger::BlackTexture()->GetPixel(0, 0), (engine::Color32{0, 0, 0, 255}));

    // Downloaded, or black when the download fails.
    testsupport::TempFolder folder;
    // 8x6 differs from the 4x4 placeholder, so the size alone tells a download from a fallback.
    engine::Texture2D avatar(8, 6);
    ASSERT_TRUE(engine::File::WriteAllBytes(folder / "avatar.png", avatar.EncodeToPNG()));
    const struct {
        std::string url;
        std::string photo;
        bool error;
    } cases[] = {
        {"file://" + (folder / "avatar.png"), "true 8x6", false},
        {"file://" + (folder / "missing.png"), "true 4x4", true},
    };
    for (const auto& c : cases) {
        photos.clear();
        log.Clear();
        // A component keeps its first picture, so each case needs a new one.
        auto* fresh = engine::GameObject::Create("gp")->AddComponent<GooglePlayManger>();
        sdk->avatarUrl = c.url;
        fresh->RetrieveProfilePhoto(Photo());
        // Stops at the first answer. If none comes within 50 steps, the comparison below fails
        // instead of the test hanging.
        for (int i = 0; i < 50 && photos.empty(); ++i) player.Step();
        EXPECT_EQ(photos, std::vector<std::string>{c.photo}) << c.url;
        EXPECT_EQ(log.Contains("Error downloading image: "), c.error) << c.url;
    }
    Ostrel::Game::Global::log_on_screen = false;
}

TEST_F(SignInTest, GameCenterSignInAndPhoto) {
    auto* gc = engine::GameObject::Create("root")->AddComponent<GameCenterManager>();
    lua.SetGlobal("gc", gc);
    lua.Do(R"(gc.OnLoginResult = Recorder("login") gc.OnSignIOutResult = Recorder("out")
              gc:Init() gc:SignIn())");
    sdk->CompleteAuthentication(true);
    // Unlike Google Play, a sign-in after a success is not answered from the earlier result: it
    // takes the next completion, here a failure with blank fields.
    lua.Do("gc:SignIn()");
    sdk->CompleteAuthentication(false);
    lua.Do("gc:SignOut()");
    EXPECT_EQ(Got(), "login(player-1, Knight, 1); login(, , 0); out()");

    // The fake has no image yet. Game Center then answers false with no sprite, where Google Play
    // would give a black one.
    gc->RetrieveProfilePhoto(Photo());
    sdk->image = std::make_shared<engine::Texture2D>(16, 12);
    gc->RetrieveProfilePhoto(Photo());
    gc->RetrieveProfilePhoto(nullptr);  // nothing to answer
    EXPECT_EQ(photos, (std::vector<std::string>{"false empty", "true 16x12"}));
}

TEST_F(SignInTest, SignInWithAppleAnswersThatThisBuildHasNone) {
    auto* go = engine::GameObject::Create("apple");
    auto* apple = go->AddComponent<SignInWithAppleManger>();
    player.Step();  // Start
    ASSERT_NE(apple->siwa.Get(), nullptr);
    EXPECT_EQ(apple->siwa->gameObject()->name(), "SignInWithApple");
    EXPECT_EQ(apple->siwa->transform()->parent(), go->transform());

    lua.SetGlobal("apple", apple);
    lua.Do(R"(apple.OnSignInResult = Recorder("in") apple.OnSignIOutResult = Recorder("out")
              apple:SignIn() apple:SignOut())");
    EXPECT_EQ(Got(), "in(-1, not in ios, , , , , 0); out()");

    engine::LogCapture log;
    // The result starts with the error text, but the callback gets the status first. An empty
    // error, as in the next call, reaches the script as "ok".
    apple->OnLogin({"cancelled by user", 2, "", "", "", "", 0});
    apple->OnLogin({"", 1, "Ann", "ann@example.invalid", "tok", "u-1", 2});
    EXPECT_EQ(Got(), "in(2, cancelled by user, , , , , 0); in(1, ok, Ann, ann@example.invalid, tok, u-1, 2)");
    EXPECT_TRUE(log.Contains("apple login fail"));
    EXPECT_TRUE(log.Contains("apple login success"));
}

TEST(SignInDeviceTest, NobodyIsSignedInOnAPlainDevice) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    testsupport::LuaFixture lua(&RegisterSignInLua);
    auto* gp = engine::GameObject::Create("root")->AddComponent<GooglePlayManger>();
    lua.SetGlobal("gp", gp);
    lua.Do(R"(gp.OnSignInResult = Recorder("in") gp:Init(false, false) gp:SignIn())");
    player.Step();
    // The first field is blank too, because this test does not use the fixture that sets
    // WebClientId.
    EXPECT_EQ(lua.Got(), "in(, , , 0)");
}

}  // namespace
