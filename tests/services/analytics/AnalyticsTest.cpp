#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/mvc/facade/AppFacade.h"
#include "resources/bundles/paths/Global.h"
#include "services/analytics/AFEventManager.h"
#include "services/analytics/AnalyticsLua.h"
#include "services/analytics/FireBaseManager.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/sdk/analytics/RecordingAnalyticsSdk.h"
#include "support/sdk/analytics/RecordingAttributionSdk.h"

namespace {

using DravikGame::AFEventManager;
using DravikGame::FireBaseManager;
using engine::sdk::AnalyticsSdk;
using engine::sdk::AttributionSdk;
using engine::sdk::DependencyStatus;
using engine::sdk::RecordingAnalyticsSdk;
using engine::sdk::RecordingAttributionSdk;

class AnalyticsTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        manager = engine::GameObject::Create("root")->AddComponent<FireBaseManager>();
        lua.SetGlobal("fb", manager);
    }
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<AnalyticsSdk, RecordingAnalyticsSdk> analytics;
    testsupport::LuaFixture lua{&RegisterAnalyticsLua};
    FireBaseManager* manager = nullptr;
};

TEST_F(AnalyticsTest, EventsCarryTheirTypedParametersInOrder) {
    // The calls are made from a script, so the binding's argument conversion is tested along with
    // the manager.
    lua.Do(R"(
        fb:SetUserProperty("email") fb:SetUserId("user-7")
        fb:AnalyticsSignUp() fb:AnalyticsLogin()
        fb:AnalyticsLevelUp("knight", 3)
        fb:AnalyticsScore(1234.5)
        fb:AnalyticsGroupJoin("g1")
        fb:AnalyticsShare("image", "item-9")
        fb:AnalyticsEarnVirtualCurrency("gold", 50)
        fb:AnalyticsSpendVirtualCurrency("sword", "gold", 12.25)
        fb:AnalyticsUnlockAchievement(7)
        fb:AnalyticsTutorialBegin() fb:AnalyticsTutorialComplete())");
    // The texts also show the number types: level stays a whole number, while 50 and 7 arrive as
    // 50.0 and 7.0. The long hit_accuracy is 3.14 held as a float and widened to double. The order
    // is the one sent, which for level_up puts level before character although the call takes the
    // name first.
    EXPECT_EQ(analytics->Texts(),
              (std::vector<std::string>{
                  "SetUserProperty(sign_up_method, email)",
                  "SetUserId(user-7)",
                  "LogEvent(sign_up)",
                  "LogEvent(login)",
                  "LogEvent(level_up, level=3, character=\"knight\", hit_accuracy=3.1400001049041748)",
                  "LogEvent(post_score, score=1234.5)",
                  "LogEvent(join_group, group_id=\"g1\")",
                  "LogEvent(share, content_type=\"image\", item_id=\"item-9\")",
                  "LogEvent(earn_virtual_currency, virtual_currency_name=\"gold\", value=50.0)",
                  "LogEvent(spend_virtual_currency, item_name=\"sword\", "
                  "virtual_currency_name=\"gold\", value=12.25)",
                  "LogEvent(unlock_achievement, achievement_id=7.0)",
                  "LogEvent(tutorial_begin)",
                  "LogEvent(tutorial_complete)",
              }));
}

TEST_F(AnalyticsTest, DependencyResultIsHandledOnTheMainThread) {
    manager->InitFirebase();
    EXPECT_EQ(manager->dependencyStatus, DependencyStatus::UnavailableOther);
    // Returns the id of the thread that completed the check, which must differ from the test's own
    // for the next expectations to mean anything.
    const auto worker = analytics->CompleteDependencyCheck(DependencyStatus::Available);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(manager->dependencyStatus,
              DependencyStatus::UnavailableOther);  // not yet: waits for the main thread
    player.Step();
    EXPECT_EQ(manager->dependencyStatus, DependencyStatus::Available);
    // The timeout is the last call made, so collection has been switched on before it.
    EXPECT_EQ(analytics->Texts().back(), "SetSessionTimeoutDuration(1800)");
    EXPECT_EQ(analytics->Count("SetAnalyticsCollectionEnabled"), 1u);
}

TEST_F(AnalyticsTest, AFailedCheckLogsItsStatusAndLeavesCollectionAlone) {
    // A global that outlives the test, so it is switched off again as soon as the step has handled
    // the result.
    Ostrel::Game::Global::log_on_screen = true;
    engine::LogCapture log;
    manager->InitFirebase();
    analytics->CompleteDependencyCheck(DependencyStatus::UnavailableUpdating);
    player.Step();
    Ostrel::Game::Global::log_on_screen = false;
    EXPECT_EQ(manager->dependencyStatus, DependencyStatus::UnavailableUpdating);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableUpdating"));
    // Only an available status may turn collection on; a failed check has to leave that setting
    // untouched.
    EXPECT_EQ(analytics->Count("SetAnalyticsCollectionEnabled"), 0u);
}

TEST(AnalyticsDeviceTest, WithoutTheServiceTheCheckReportsItMissing) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    auto* m = engine::GameObject::Create("root")->AddComponent<FireBaseManager>();
    m->InitFirebase();
    m->AnalyticsLogin();  // goes nowhere, and does not fail
    // Letting the stand-in go waits for its worker; the answer then waits for the main thread.
    AnalyticsSdk::Install(nullptr);
    player.Step();
    EXPECT_EQ(m->dependencyStatus, DependencyStatus::UnavailableMissing);
}

TEST(AFEventManagerTest, EventsCarryTheDictionaryAsItIsNow) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<AttributionSdk, RecordingAttributionSdk> attribution;
    auto* root = engine::GameObject::Create("root");
    auto& facade = DravikGame::AppFacade::Instance();
    auto* af = root->AddComponent<AFEventManager>();
    // With no dictionary manager registered the event must still go out, carrying no parameters;
    // an empty dictionary below gives the same result.
    af->OnTrackRichEvent("no_dictionary");
    facade.AddManager<DictionaryManager>("DictionaryManager");
    auto* dictionary = facade.GetManager<DictionaryManager>("DictionaryManager");
    // Stops the test here on null, as the lines below call through the pointer.
    ASSERT_NE(dictionary, nullptr);
    af->OnTrackRichEvent("af_empty");
    dictionary->OnAddDictionary("af_loading", "1");
    dictionary->OnAddDictionary("level", "12");
    // The parameters are read at the time of the call and sent in the order they were added. The
    // event name and the first key are the same text but independent of each other.
    af->OnTrackRichEvent("af_loading");
    EXPECT_EQ(attribution->Texts(), (std::vector<std::string>{
                                        "SendEvent(no_dictionary)",
                                        "SendEvent(af_empty)",
                                        "SendEvent(af_loading, af_loading=1, level=12)",
                                    }));
    // The facade is shared by the whole process, so a manager left in it would reach later tests.
    facade.RemoveManager("DictionaryManager");
}

}  // namespace
