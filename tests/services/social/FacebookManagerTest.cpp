/*
 * Checks FacebookManager through Lua and FacebookShareButton through its C++ methods, against
 * fakes that record outgoing calls. For the manager, a script call is recorded under an operation
 * name, Answer() plays a result back for that name, and the callback it causes is read as text
 * with Got(), which empties the record. A null result stands for an SDK that returns nothing and
 * is kept apart from a result that carries an error. The share button tests work on real files in
 * a temporary folder and step frames so that the screenshot can be taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/device/AndroidAuxiliary.h"
#include "services/social/FacebookManager.h"
#include "services/social/FacebookShareButton.h"
#include "services/social/SocialLua.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"
#include "support/sdk/device/RecordingJavaBridge.h"
#include "support/sdk/social/RecordingFacebookSdk.h"

namespace {

using DravikGame::FacebookManager;
using engine::sdk::FacebookResult;
using engine::sdk::FacebookSdk;
using engine::sdk::RecordingFacebookSdk;

// Every callback field records "Field(arg, ...)".
constexpr const char* kRecorders = R"lua(
    for _, name in ipairs({"OnInit", "OnHide", "OnAppLinkResult", "OnRefreshCurrentAccessToken",
                           "OnAppRequestResult", "OnShareResult", "OnCustomRequestResult", "OnPayResult",
                           "OnSignInResult", "OnSignIOutResult", "OnFBLoginForPublishResult"}) do
        fb[name] = Recorder(name)
    end
)lua";

class FacebookManagerTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        manager = engine::GameObject::Create("root")->AddComponent<FacebookManager>();
        // kRecorders assigns to fields of the global fb, so fb has to be set before that script
        // runs.
        lua.SetGlobal("fb", manager);
        lua.Do(kRecorders);
    }
    std::string Got() { return lua.Got(); }

    testsupport::SteppedPlayer player;
    // Members are built before SetUp() runs, so the fake is already in place when the manager is
    // created.
    testsupport::ScopedFake<FacebookSdk, RecordingFacebookSdk> sdk;
    testsupport::LuaFixture lua{&RegisterSocialLua};
    FacebookManager* manager = nullptr;
};

TEST_F(FacebookManagerTest, EveryResultMapsToItsCallback) {
    // The error of this result is never set, while the cancelled one below sets it to an empty
    // text. The two differ: SignIn reports "ok" for the unset error and a blank for the empty one.
    // RefreshCurrentAccessToken reports a blank for the unset error.
    FacebookResult token;
    token.rawResult = "raw";
    token.accessToken = engine::sdk::FacebookAccessToken{"user-1", "tok-1"};
    FacebookResult cancelled;
    cancelled.error = "";
    cancelled.rawResult = "raw-c";
    cancelled.cancelled = true;
    FacebookResult full;
    full.error = "err";
    full.rawResult = "raw-f";
    full.url = "u";
    full.targetUrl = "t";
    full.requestId = "req-9";
    full.postId = "post-3";
    // Too large for 32 bits, so a narrowing conversion on the way to OnPayResult would change the
    // digits.
    full.errorCode = 1234567890123;
    // Each row is a script call, the operation it must start, the result played back and the
    // expected callback text. An empty expected text means that no callback may run, as for
    // GetAppLink without a result. SignIn without a result must still answer with "error", and its
    // last field is then blank, not false.
    const struct {
        const char* call;
        const char* op;
        const FacebookResult* result;
        const char* expected;
    } cases[] = {
        {"fb:SignIn()", "LogInWithReadPermissions", &token, "OnSignInResult(ok, raw, user-1, tok-1, false)"},
        {"fb:SignIn()", "LogInWithReadPermissions", &cancelled, "OnSignInResult(, raw-c, , , true)"},
        {"fb:SignIn()", "LogInWithReadPermissions", nullptr, "OnSignInResult(error, , , , )"},
        {"fb:RefreshCurrentAccessToken()", "RefreshCurrentAccessToken", &token,
         "OnRefreshCurrentAccessToken(, raw, user-1, tok-1, false)"},
        {"fb:RefreshCurrentAccessToken()", "RefreshCurrentAccessToken", &full,
         "OnRefreshCurrentAccessToken(err, raw-f, , , false)"},
        {"fb:RefreshCurrentAccessToken()", "RefreshCurrentAccessToken", nullptr,
         "OnRefreshCurrentAccessToken(error, , , , )"},
        {"fb:GetAppLink()", "GetAppLink", &full, "OnAppLinkResult(err, u, t, false)"},
        {"fb:GetAppLink()", "GetAppLink", nullptr, ""},
        {"fb:FetchDeferredAppLinkData()", "FetchDeferredAppLinkData", &cancelled,
         "OnAppLinkResult(, , , true)"},
        {"fb:AppRequest('m', '', '', '', '', '', '')", "AppRequest", &full,
         "OnAppRequestResult(err, req-9, false)"},
        {"fb:AppRequest('m', '', '', '', '', '', '')", "AppRequest", nullptr, ""},
        {"fb:ShareLink('l', 't', 'd', 'i')", "ShareLink", &full, "OnShareResult(err, post-3, false)"},
        {"fb:ShareLink('l', 't', 'd', 'i')", "ShareLink", nullptr, ""},
        {"fb:CustomRequest('/me')", "GraphGet", &full, "OnCustomRequestResult(err, raw-f, false)"},
        // No result is an error, not a missing object.
        {"fb:CustomRequest('/me')", "GraphGet", nullptr, "OnCustomRequestResult(error, , false)"},
        {"fb:CallPay('gem')", "CanvasPay", &full, "OnPayResult(err, 1234567890123, false)"},
        {"fb:CallPay('gem')", "CanvasPay", nullptr, ""},
        {"fb:CallFBLoginForPublish()", "LogInWithPublishPermissions", &cancelled,
         "OnFBLoginForPublishResult(, raw-c, true)"},
        {"fb:CallFBLoginForPublish()", "LogInWithPublishPermissions", nullptr,
         "OnFBLoginForPublishResult(error, , false)"},
    };
    for (const auto& c : cases) {
        lua.Do(c.call);
        // A row whose operation was not started ends the test here, since an unanswered call could
        // disturb the rows after it.
        ASSERT_TRUE(sdk->Answer(c.op, c.result)) << c.call;
        EXPECT_EQ(Got(), c.expected) << c.call << " with " << (c.result ? "a result" : "no result");
    }

    // A cleared callback is not called; sign-out answers at once, signed in or not.
    lua.Do("fb.OnSignInResult = nil fb:SignIn()");
    sdk->Answer("LogInWithReadPermissions", &token);
    lua.Do("fb:SignOut()");
    // The exact match covers both steps: the sign-in answered without a callback left no entry,
    // and sign-out added one without any Answer().
    EXPECT_EQ(Got(), "OnSignIOutResult()");
    EXPECT_EQ(sdk->Count("LogOut"), 1u);
}

TEST_F(FacebookManagerTest, CallsReachTheSdkWithTheirArguments) {
    // AppRequest gets texts and passes on lists and a number: "a,b" becomes [a,b], an empty list
    // text becomes none, an empty maximum becomes 0 and " 25 " becomes 25. The gap in "x,,y" is
    // kept. CallPay passes just the product; the manager adds purchaseitem and the quantity 1.
    lua.Do(R"(
        fb:Init()
        fb:SignIn() fb:CallFBLoginForPublish()
        fb:AppRequest("join", "a,b", "app_users", "", "", "data", "title")
        fb:AppRequest("again", "", "", "x,,y", " 25 ", "", "")
        fb:LogAppEvent("level", "desc", "ten")
        fb:ShareLink("https://example.invalid/g", "T", "D", "https://example.invalid/i.png")
        fb:CallPay("coins"))");
    EXPECT_EQ(sdk->Texts(), (std::vector<std::string>{
                                "Init()",
                                "LogInWithReadPermissions([public_profile,email])",
                                "LogInWithPublishPermissions([publish_actions])",
                                "AppRequest(join, [a,b], [app_users], none, 0, data, title)",
                                "AppRequest(again, none, none, [x,,y], 25, , )",
                                "LogAppEvent(level, no value, desc=ten)",
                                "ShareLink(https://example.invalid/g, T, D, https://example.invalid/i.png)",
                                "CanvasPay(coins, purchaseitem, 1)",
                            }));
    // Init() alone calls nothing back; OnInit waits for the SDK to complete.
    sdk->CompleteInit();
    sdk->HideUnity(false);
    EXPECT_EQ(Got(), "OnInit(false, true); OnHide(false)");

    // The maximum must be a whole integer text.
    sdk->ClearCalls();
    // Covers trailing letters, a fraction, no digits at all and a number beyond the 32-bit range.
    // A parser that stops at the first bad character would take "12abc" as 12.
    for (const char* bad : {"12abc", "1.5", "abc", "99999999999"}) {
        // Try returns a success flag and then the error message, so a refusal can be checked
        // without ending the script run.
        auto r = lua.Run(std::string("return Try(function() fb:AppRequest('m', '', '', '', '") + bad +
                         "', '', '') end)");
        EXPECT_FALSE(r.at(0).AsBool()) << bad;
        EXPECT_NE(r.at(1).AsString().find("requestMax must be a whole integer"), std::string::npos) << bad;
    }
    // The calls were cleared before the loop, so an empty list shows that the error is raised
    // before anything reaches the SDK.
    EXPECT_TRUE(sdk->calls().empty());
}

TEST_F(FacebookManagerTest, ProfilePhotoIsASpriteOfTheWholeTexture) {
    std::vector<std::string> got;
    engine::SpritePtr sprite;
    // Makes callbacks that put their name in front of the answer, so the list shows which one ran.
    // The sprite variable is overwritten by each answer, also with an empty one.
    auto callback = [&](std::string name) {
        return [&got, &sprite, name](bool ok, engine::SpritePtr s) {
            got.push_back(name + (ok ? " true" : " false") + (s ? " sprite" : " empty"));
            sprite = s;
        };
    };
    FacebookResult picture;
    // Width and height differ, so a swapped pair would show in the sprite's rect.
    picture.texture = std::make_shared<engine::Texture2D>(50, 40);
    manager->RetrieveProfilePhoto("/me/picture", callback("first"));
    sdk->Answer("GraphGet", &picture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 50.0f);
    EXPECT_EQ(sprite->rect().height, 40.0f);
    EXPECT_EQ(sprite->pivot().x, 0.0f);
    EXPECT_EQ(sprite->pivot().y, 0.0f);

    // Has both an error and a texture. The error must win: the answer is false and the texture is
    // not handed out.
    FacebookResult graphError;
    graphError.error = "bad query";
    graphError.texture = picture.texture;
    manager->RetrieveProfilePhoto("/x", callback("second"));
    manager->RetrieveProfilePhoto("/y", callback("third"));  // replaces the callback
    // Two requests are open but the manager keeps one callback, so both answers go to "third" and
    // "second" never runs. The first answer fails by its error, the other by having no result.
    sdk->Answer("GraphGet", &graphError);
    sdk->Answer("GraphGet", nullptr);
    EXPECT_EQ(got, (std::vector<std::string>{"first true sprite", "third false empty", "third false empty"}));

    // From a script: the sprite reaches the Lua function.
    lua.Do(R"(fb:RetrieveProfilePhoto("/me/picture", function(ok, s) photo = {ok, type(s)} end))");
    sdk->Answer("GraphGet", &picture);
    // The callback creates the global photo. Had it not run, indexing photo would raise a Lua
    // error here.
    auto r = lua.Run("return photo[1], photo[2]");
    EXPECT_TRUE(r.at(0).AsBool());
    EXPECT_EQ(r.at(1).AsString(), "userdata");
}

TEST(FacebookDeviceTest, WithoutFacebookItInitialisesLoggedOutAndAnswersWithErrors) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    testsupport::LuaFixture lua(&RegisterSocialLua);
    auto* m = engine::GameObject::Create("root")->AddComponent<FacebookManager>();
    lua.SetGlobal("fb", m);
    lua.Do(kRecorders);
    lua.Do("fb:Init() fb:SignIn() fb:ShareLink('a', 'b', 'c', 'd') fb:CallPay('p')");
    player.Step();
    // The default SDK answers with a result that has an error text, not with a null result. That
    // is why ShareLink and CallPay do call back here, while a null result leaves them silent. Init
    // still completes, with the same arguments as under the fake.
    EXPECT_EQ(lua.Got(),
              "OnInit(false, true); "
              "OnSignInResult(Facebook is not available on this device, , , , false); "
              "OnShareResult(Facebook is not available on this device, , false); "
              "OnPayResult(Facebook is not available on this device, 0, false)");
}

class ShareButtonTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        // The click needs two things from the bridge: the current activity, which is passed as the
        // first argument of the share call, and an answer for the static method JieTuShare. Both
        // are set before the button is created.
        java->SetStatic(engine::sdk::JavaBridge::PlayerClass, "currentActivity",
                        java->MakeObject("android.app.Activity"));
        java->OnStatic(AndroidAuxiliary::ShareClass, "JieTuShare", nullptr);
        button = engine::GameObject::Create("share")->AddComponent<FacebookShareButton>();
    }
    // Declared before the player and the bridge, so the folders are destroyed after them.
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<engine::sdk::JavaBridge, engine::sdk::RecordingJavaBridge> java;
    FacebookShareButton* button = nullptr;
};

TEST_F(ShareButtonTest, CapturesTheScreenThenOpensTheShareSheet) {
    const std::string path = folders.persistent() + "/screenshot.png";
    // A picture left from an earlier share. Without it, the test could not tell a new capture from
    // a stale file.
    ASSERT_TRUE(engine::File::WriteAllText(path, "old picture"));
    button->_OnButtonClick();
    // Scale 0 makes the button vanish before the frames in which the screen is captured.
    EXPECT_EQ(button->transform()->localScale().x, 0.0f);
    EXPECT_FALSE(engine::File::Exists(path));  // the old one is gone before the capture
    // The capture is not finished within the click; it needs frames to run.
    player.StepFrames(3);
    ASSERT_TRUE(engine::File::Exists(path));
    EXPECT_NE(engine::File::ReadAllText(path).value_or(""), "old picture");
    const auto shares = java->CallsOf("CallStatic");
    // Must hold before shares[0] is read. It also shows that one click opens one share sheet.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].Text(),
              "CallStatic(com.senmorgame.vellauxiliary.ShareUtil, JieTuShare, "
              "<android.app.Activity#1>, \"image/*\", \"选择分享方式\", \"分享标题\", \"" +
                  path + "\")");
}

TEST_F(ShareButtonTest, OnlyAPlainFileNameIsAccepted) {
    // Lies outside the persistent folder and has the name that "../victim.txt" aims at, so a
    // delete or capture that followed the path would change it.
    const std::string outside = folders.root() / "victim.txt";
    ASSERT_TRUE(engine::File::WriteAllText(outside, "keep me"));
    // Climbing out, a subfolder, an empty name, the two dot names, a drive path and a backslash.
    // The backslash forms must be refused even where a backslash is an ordinary character in file
    // names.
    for (const char* name : {"../victim.txt", "sub/shot.png", "", "..", ".", "C:\\shot.png", "a\\b.png"}) {
        engine::LogCapture log;
        button->OnShareButton("image/*", "s", "t", name);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "must be a plain file name")) << name;
        // Still full size: the name is checked before the button is hidden, so a refusal does not
        // leave it invisible.
        EXPECT_EQ(button->transform()->localScale().x, 1.0f) << name;
    }
    // Gives a capture that was started in spite of the error the frames to finish, so it would
    // show in the checks below.
    player.StepFrames(3);
    EXPECT_EQ(engine::File::ReadAllText(outside).value_or(""), "keep me");
    EXPECT_TRUE(java->calls().empty());

    // This fixture has no Lua state of its own, so the test makes one for the callback check.
    testsupport::LuaFixture lua(&RegisterSocialLua);
    lua.SetGlobal("button", button);
    lua.Do(
        "button.OnShareCallback = function(r) shared = r end button:OnFacebookShareNativeCallback('done')");
    EXPECT_EQ(lua.Run("return shared").at(0).AsString(), "done");
}

}  // namespace
