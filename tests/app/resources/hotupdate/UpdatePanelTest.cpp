// The update panel: its four notices, the download line and the bar, the OK
// button's two roads and the hidden log switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HostComponents.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/sdk/device/RecordingUrlOpener.h"
#include "engine/sdk/device/UrlOpener.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/settings/AppConst.h"
#include "frame/startup/AppRoot.h"
#include "frame/startup/GameManager.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/paths/Global.h"
#include "resources/hotupdate/UpdatePanel.h"
#include "resources/hotupdate/download/NotiConst.h"
#include "support/HotUpdateTestSupport.h"
#include "support/PanelTestSupport.h"
#include "support/QuietLog.h"
#include "support/StartUpTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using DravikGame::NotiConst;

// Builds the panel from its template in a small world with an AppRoot but no managers. Tests send
// notices through the facade, read the panel's widgets directly and step the player when the bar
// has to move.
class UpdatePanelTest : public ::testing::Test {
protected:
    // The host components are registered before the template is parsed and instantiated, and
    // AppRoot is in place before the panel sees its first frame. The step at the end runs the
    // panel's Start, so tests begin with the box hidden and the progress object present.
    void SetUp() override {
        testsupport::ResetStartUp();
        testsupport::ResetHotUpdate();
        RegisterHostComponents();
        Ostrel::Game::Global::log_on_screen = false;
        // Addresses are recorded and can be read back through urls(). The fixture keeps its own
        // shared pointer for that.
        engine::sdk::UrlOpener::Install(opener);
        root = engine::GameObject::Create("root");
        Ostrel::Framework::CoroutineUtil::M_config(root);
        root->AddComponent<AppRoot>();
        std::string error;
        // A failed parse gives a null result and puts the reason in error, which the assertion
        // prints.
        auto prefab =
            engine::GameObjectTemplate::Parse("UpdatePanel", testsupport::UpdatePanelTemplate(), &error);
        ASSERT_TRUE(prefab) << error;
        engine::GameObject* go = prefab->Instantiate();
        ASSERT_NE(go, nullptr);
        panel = go->GetComponent<UpdatePanel>();
        ASSERT_NE(panel, nullptr);
        player.Step();  // Start
    }
    // The opener and the log flag are process-wide, and the secret tap tests leave the flag on, so
    // both are put back here.
    void TearDown() override {
        engine::sdk::UrlOpener::Install(nullptr);
        Ostrel::Game::Global::log_on_screen = false;
        testsupport::ResetStartUp();
        testsupport::ResetHotUpdate();
    }
    // The body travels as std::any, which keeps the exact type it was given. Callers therefore
    // write std::string("...") in full: a bare literal would be stored as const char* and a cast
    // to std::string would fail.
    static void Send(const char* name, std::any body) {
        DravikGame::SingleT<DravikGame::AppFacade>::Instance().SendMessageCommand(name, std::move(body));
    }
    float Bar() const { return panel->mSlider->value(); }
    bool BoxShown() const { return panel->tipMessageBox->activeSelf(); }
    // A failed ASSERT leaves just this helper, not the calling test, which carries on with its own
    // checks. The listeners are invoked directly, with no pointer input or frame needed.
    void ClickOk() {
        engine::Button* button = panel->but_ok.Get();
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }
    void TapSecret() {
        engine::Transform* t = panel->transform()->Find("SecretLogOpen");
        ASSERT_NE(t, nullptr);
        auto* button = t->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }

    testsupport::QuietLog quiet;
    testsupport::AppFolders folders;
    testsupport::SteppedPlayer player;
    // Captures from the set-up on, so a test that cares about one action calls Clear just before
    // it.
    engine::LogCapture log;
    std::shared_ptr<engine::sdk::RecordingUrlOpener> opener =
        std::make_shared<engine::sdk::RecordingUrlOpener>();
    engine::GameObject* root = nullptr;
    UpdatePanel* panel = nullptr;
};

TEST_F(UpdatePanelTest, StartFindsItsPartsHidesTheBoxAndFollowsTheProgress) {
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(panel->isProgress);
    ASSERT_TRUE(panel->valueFollowProgress);
    // The names are compared as an ordered list, so a reordering fails here as well as a missing
    // name.
    EXPECT_EQ(panel->MessageList(), (std::vector<std::string>{"UpdateTips", "NewVersion_TIPS",
                                                              "UNWANTED_UPDATE", "CHECK_PROGRESS"}));
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
}

TEST_F(UpdatePanelTest, CheckProgressShowsTheMegabytesAndMovesTheBarTowardTheFraction) {
    // The body is the fraction, the loaded megabytes and the total. The bar follows the first
    // value as sent, and the text uses the other two: 1.5 of 12 would be 0.125, not 0.5.
    Send(NotiConst::CHECK_PROGRESS, std::vector<float>{0.5f, 1.5f, 12.0f});
    EXPECT_EQ(panel->LoadText->text(), "Downloading(1.50MB/12.00MB)");
    EXPECT_TRUE(log.Contains("UpdatePanel: Downloading(1.50MB/12.00MB)"));
    player.StepFrames(10);
    EXPECT_NEAR(Bar(), 0.02f, 0.003f);  // 0.002 a frame
    // A lower fraction keeps the bar going toward the higher one; the line shows the new numbers.
    Send(NotiConst::CHECK_PROGRESS, std::vector<float>{0.01f, 0.25f, 12.0f});
    EXPECT_EQ(panel->LoadText->text(), "Downloading(0.25MB/12.00MB)");
    // Thirty frames at 0.002 bring the bar to about 0.06. Had the lower fraction of 0.01 replaced
    // the target, the bar could not have passed 0.05.
    player.StepFrames(20);
    EXPECT_GT(Bar(), 0.05f);
    EXPECT_TRUE(panel->isProgress);
    // The end of the first check stops the bar where it is.
    Send(NotiConst::UNWANTED_UPDATE, std::string("Download successful!"));
    EXPECT_FALSE(panel->isProgress);
    // Read before any further frame, so that ten more frames would show the slightest movement.
    const float held = Bar();
    player.StepFrames(10);
    EXPECT_FLOAT_EQ(Bar(), held);
    EXPECT_FALSE(BoxShown());
}

TEST_F(UpdatePanelTest, MegabytesHaveTwoDecimalsAndGroupedThousands) {
    struct Case {
        float loaded, total;
        const char* text;
    };
    // The cases cover an empty download, rounding down (12.004 to 12.00), rounding up (0.006 to
    // 0.01) and one or two group separators. A loaded amount above the total is printed as it is.
    for (const Case c :
         {Case{0.0f, 0.0f, "L(0.00MB/0.00MB)"}, Case{1234.5f, 12.004f, "L(1,234.50MB/12.00MB)"},
          Case{0.006f, 1000000.0f, "L(0.01MB/1,000,000.00MB)"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpdatePanel::ProgressText("L", c.loaded, c.total), c.text);
    }
}

TEST_F(UpdatePanelTest, AFailedStepShowsItsTextAndOkRunsTheCheckAgain) {
    auto& facade = DravikGame::SingleT<DravikGame::AppFacade>::Instance();
    // The fixture adds no managers, and the OK button's check needs the game manager, so it is
    // registered here.
    facade.AddManager<DravikGame::GameManager>("GameManager");
    Send(NotiConst::UPDATE_TIPS, std::string("No connection"));
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(panel->txt_tips->text(), "No connection");
    EXPECT_EQ(panel->m_current, UpdatePanel::TipMsgBox::reuse_check_cfg);
    Ostrel::Game::Global::configUrl = "http://127.0.0.1:9/v.xml";
    // Cleared after the notice, so the request line found below must come from the click. It is
    // logged within the click itself, as no frame is stepped.
    log.Clear();
    ClickOk();
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(log.Contains("请求 configURL=>http://127.0.0.1:9/v.xml"));
    EXPECT_TRUE(opener->urls().empty());
}

TEST_F(UpdatePanelTest, ARequiredAppUpdateOpensOnlyAWebAddressAndTheBoxStays) {
    Send(NotiConst::NEWVERSION_TIPS, std::string("Please update"));
    EXPECT_EQ(panel->m_current, UpdatePanel::TipMsgBox::have_version);
    AppConst::apk_url = "https://example.invalid/app.apk";
    // Two clicks must give two entries: the box stays open in the have_version state, so the
    // player can go back to the address again.
    ClickOk();
    ClickOk();
    EXPECT_EQ(opener->urls(), (std::vector<std::string>{"https://example.invalid/app.apk",
                                                        "https://example.invalid/app.apk"}));
    EXPECT_TRUE(BoxShown());
    // Other schemes, an empty address and a line break inside an otherwise good https address. The
    // last one shows that looking at the prefix alone is not enough.
    for (const char* bad :
         {"file:///data/app.apk", "javascript:alert(1)", "intent://x", "", "https://a\nb"}) {
        SCOPED_TRACE(bad);
        AppConst::apk_url = bad;
        // Cleared in each round, so that the error line of one address cannot satisfy the check
        // for the next.
        log.Clear();
        ClickOk();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not an http or https address"));
    }
    // Still the two good clicks from above: none of the refused addresses reached the opener.
    EXPECT_EQ(opener->urls().size(), 2u);
    // The scheme is matched without regard to case.
    EXPECT_TRUE(UpdatePanel::IsWebAddress("HTTP://example.invalid/a"));
}

TEST_F(UpdatePanelTest, TheUnlockTapSwitchesOnScreenLoggingAndShowsTheConsole) {
    engine::GameObject* debugLog = engine::GameObject::Create("DebugLog");
    engine::GameObject* console = engine::GameObject::Create("Console");
    console->transform()->SetParent(debugLog->transform());
    console->SetActive(false);
    // Four taps, one short of the default of five.
    for (int i = 1; i < 5; ++i) TapSecret();
    EXPECT_FALSE(Ostrel::Game::Global::log_on_screen);
    EXPECT_FALSE(console->activeSelf());
    TapSecret();
    EXPECT_TRUE(Ostrel::Game::Global::log_on_screen);
    EXPECT_TRUE(console->activeSelf());
    // Turning the flag off by hand does not restart the count, so the sixth tap alone is enough to
    // turn it on again.
    Ostrel::Game::Global::log_on_screen = false;
    TapSecret();  // every later tap too
    EXPECT_TRUE(Ostrel::Game::Global::log_on_screen);
}

TEST_F(UpdatePanelTest, TheUnlockCountIsASettingAndWorksWithoutADebugConsole) {
    EXPECT_TRUE(AppConst::ApplySettings(nlohmann::json{{"AppConst", {{"SecretLogTaps", 2}}}}));
    // Zero is refused with false and the earlier value of 2 stays in force. The first tap below
    // must therefore do nothing and the second must unlock, here with no DebugLog object in the
    // scene.
    EXPECT_FALSE(AppConst::ApplySettings(nlohmann::json{{"AppConst", {{"SecretLogTaps", 0}}}}));
    EXPECT_EQ(AppConst::SecretLogTaps, 2);
    TapSecret();
    EXPECT_FALSE(Ostrel::Game::Global::log_on_screen);
    TapSecret();
    EXPECT_TRUE(Ostrel::Game::Global::log_on_screen);
}

TEST_F(UpdatePanelTest, TheScriptsCanStillSetTheBarAfterItStopped) {
    // Sets the bar to the given value and ends the following in one call. SetProgress afterwards
    // writes to the bar directly, and the frames stepped below must not pull it back toward an old
    // target.
    panel->StopProgress(1.0f);
    EXPECT_FALSE(panel->isProgress);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    panel->SetProgress(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.3f);
    player.StepFrames(3);
    EXPECT_FLOAT_EQ(Bar(), 0.3f);
}

}  // namespace
