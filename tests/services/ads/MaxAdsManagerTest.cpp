#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "frame/util/UtilLua.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsLua.h"
#include "services/ads/MaxAdsManager.h"
#include "services/ads/MoPubCustomMgr.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/sdk/ads/RecordingAdsSdk.h"
#include "support/sdk/device/RecordingJavaBridge.h"

namespace {

using engine::sdk::AdEvent;
using engine::sdk::AdKind;
using engine::sdk::AdsSdk;
using engine::sdk::RecordingAdsSdk;
using plugins_3th::MaxAdsManager;

class MaxAdsManagerTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    // The rewarded id is given in both cases, so with allIds false exactly one kind is set up and
    // one load is asked for. Ids have to be in place before Init and FireInitialized, because a
    // kind without an id is skipped during set-up.
    MaxAdsManager* Make(bool allIds) {
        auto* m = engine::GameObject::Create("ads")->AddComponent<MaxAdsManager>();
        m->RewardedAdUnitId = "rewarded-unit";
        if (allIds) {
            m->InterstitialAdUnitId = "inter-unit";
            m->RewardedInterstitialAdUnitId = "rinter-unit";
            m->BannerAdUnitId = "banner-unit";
        }
        m->Init();
        sdk->FireInitialized();
        return m;
    }
    // Steps `seconds` of game time in quarter seconds.
    void Wait(double seconds) {
        // The small tolerance keeps rounding in t from adding a frame. Wait(1.75) makes 7 steps; a
        // time that is no multiple of 0.25 is rounded up, so Wait(0.3) makes 2.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) player.Step(0.25);
    }
    // Counts the loads of all kinds together since the last ClearCalls, so tests compare it with
    // an earlier reading rather than with a fixed number.
    std::size_t Loads() const { return sdk->Count("Load"); }

    testsupport::SteppedPlayer player;
    // Declared after the player, so it is destroyed before it; tests reach the recorded calls and
    // fire events through this member.
    testsupport::ScopedFake<AdsSdk, RecordingAdsSdk> sdk;
};

TEST_F(MaxAdsManagerTest, LoadFailuresBackOffOnTheGameClock) {
    Make(false);
    EXPECT_EQ(Loads(), 1u);
    // Failures in a row wait 2, 4, 8 ... seconds, never more than 64; a load resets the count.
    const std::vector<int> delays = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int delay : delays) {
        const auto before = Loads();
        // Every round fails again without a load in between, so the attempt count keeps growing
        // from one delay to the next.
        sdk->Fire(AdKind::Rewarded, AdEvent::LoadFailed, "rewarded-unit", 204);
        // Stops one frame short of the delay, then the next wait goes one frame past it. For a
        // delay of 2 s the reload must come after 1.75 s and by 2.25 s, which pins the delay
        // without depending on the exact frame.
        Wait(delay - 0.25);
        EXPECT_EQ(Loads(), before) << "reloaded before " << delay << " s";
        Wait(0.5);
        EXPECT_EQ(Loads(), before + 1) << "not reloaded after " << delay << " s";
    }
    // After eight failures the wait stood at 64 s. The load puts the count back, so the next
    // failure is retried within 2.25 s, as the first one was.
    sdk->Fire(AdKind::Rewarded, AdEvent::Loaded, "rewarded-unit");
    const auto before = Loads();
    sdk->Fire(AdKind::Rewarded, AdEvent::LoadFailed, "rewarded-unit", 204);
    Wait(2.25);
    EXPECT_EQ(Loads(), before + 1);
    // The delay doubles per attempt: attempt 0 gives 1, attempt 1 gives 2, attempt 6 gives 64. A
    // count as high as 100 must still give 64 and not overflow.
    EXPECT_EQ(MaxAdsManager::RetryDelay(0), 1.0f);
    EXPECT_EQ(MaxAdsManager::RetryDelay(100), 64.0f);
}

TEST_F(MaxAdsManagerTest, DeviceDefaultInitialisesAndKeepsBackingOff) {
    AdsSdk::Install(nullptr);  // the device default answers here
    engine::LogCapture log;
    auto* m = engine::GameObject::Create("ads")->AddComponent<MaxAdsManager>();
    m->Init();
    player.Step(0.25);  // initialised, first load fails
    player.Step(0.25);
    EXPECT_TRUE(log.Contains("MAX SDK Initialized"));
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load with error code: 204"));
    EXPECT_EQ(m->rewardedRetryAttempt, 1);
    // The first retry is due 2 s after the failure, and it fails too. The retry after that would
    // wait 4 s, so the count stands at exactly 2 here.
    Wait(2.5);
    EXPECT_EQ(m->rewardedRetryAttempt, 2);
    EXPECT_FALSE(m->IsRewardedAd_loaded_success);
    bool failed = false;
    // With no ad loaded the failure action runs inside the call itself, before it returns false;
    // no further step is needed to see it.
    EXPECT_FALSE(m->ShowRewardedAd([] {}, [&] { failed = true; }));
    EXPECT_TRUE(failed);
}

TEST_F(MaxAdsManagerTest, KindsAreSetUpOnlyWithTheirIds) {
    auto* first = Make(false);
    EXPECT_EQ(sdk->Subscriptions(AdKind::Rewarded), 1u);
    EXPECT_EQ(sdk->Subscriptions(AdKind::Interstitial), 0u);
    EXPECT_EQ(sdk->Subscriptions(AdKind::RewardedInterstitial), 0u);
    EXPECT_EQ(sdk->Subscriptions(AdKind::Banner), 0u);

    // The first manager goes away and its calls are cleared, so the list below holds only what the
    // second manager asked for.
    engine::Object::DestroyImmediate(first->gameObject());
    sdk->ClearCalls();
    Make(true);
    // The order is part of the check: the key is set before the SDK is started, and each kind
    // subscribes to its events before its first load, so no result can arrive unheard. The banner
    // is created rather than loaded, and therefore adds nothing to Loads().
    const std::vector<std::string> expected = {
        "SubscribeInitialized()",  // of Init
        "SetSdkKey(0 characters)",
        "InitializeSdk()",
        "Subscribe(Interstitial)",
        "Load(Interstitial, inter-unit)",
        "Subscribe(Rewarded)",
        "Load(Rewarded, rewarded-unit)",
        "Subscribe(RewardedInterstitial)",
        "Load(RewardedInterstitial, rinter-unit)",
        "Subscribe(Banner)",
        "CreateBanner(banner-unit, BottomCenter, black)",
    };
    EXPECT_EQ(sdk->Texts(), expected);
}

TEST_F(MaxAdsManagerTest, ShowCallsReportExactlyOneOutcome) {
    auto* m = Make(true);
    std::vector<std::string> got;
    std::size_t base = 0;
    // Each outcome with the number of loads asked for since the show.
    auto note = [&](std::string what) {
        // The text is copied, but base and the load count are read when the action runs. The
        // number after @ thus tells whether a reload came before or after the report: "fail@1"
        // means the reload was first, "fail@0" the report.
        return [&got, &base, what, this] { got.push_back(what + "@" + std::to_string(Loads() - base)); };
    };

    // Not ready: failure at once, false.
    EXPECT_FALSE(m->ShowRewardedAd(note("ok"), note("fail")));
    EXPECT_FALSE(m->ShowInterstitial(note("ok"), note("fail")));
    // base is still 0 here, so the suffix is the total so far: three kinds were loaded by Make,
    // which gives "fail@3" twice.
    EXPECT_EQ(got, (std::vector<std::string>{"fail@" + std::to_string(Loads()),
                                             "fail@" + std::to_string(Loads())}));

    // Readiness is set once and holds for all the cases below; without it each show would fail at
    // once, as above.
    sdk->SetReady(AdKind::Rewarded, "rewarded-unit", true);
    sdk->SetReady(AdKind::Interstitial, "inter-unit", true);
    const struct {
        // One row is one show: the events fired after it, in order, and the reports expected from
        // it. The event list must not be empty, since its last entry is read below.
        AdKind kind;
        std::vector<AdEvent> events;
        std::vector<std::string> outcome;
    } cases[] = {
        // Reward, then close: one success; closing reloads.
        {AdKind::Rewarded, {AdEvent::Displayed, AdEvent::RewardReceived, AdEvent::Hidden}, {"ok@0"}},
        // Closed before the reward: neither.
        {AdKind::Rewarded, {AdEvent::Displayed, AdEvent::Clicked, AdEvent::Hidden}, {}},
        // A rewarded ad that fails to show reloads first, then reports.
        {AdKind::Rewarded, {AdEvent::DisplayFailed}, {"fail@1"}},
        // An interstitial reports on close, and reports a display failure before reloading.
        {AdKind::Interstitial, {AdEvent::Hidden}, {"ok@0"}},
        {AdKind::Interstitial, {AdEvent::DisplayFailed}, {"fail@0"}},
    };
    for (const auto& c : cases) {
        got.clear();
        const bool rewarded = c.kind == AdKind::Rewarded;
        // Taken before the show, so that a load made by the show itself would be counted too.
        base = Loads();
        EXPECT_TRUE(rewarded ? m->ShowRewardedAd(note("ok"), note("fail"))
                             : m->ShowInterstitial(note("ok"), note("fail")));
        for (AdEvent e : c.events) sdk->Fire(c.kind, e, rewarded ? "rewarded-unit" : "inter-unit", 7);
        // The range variable is a reference into the array, so subtracting the array's start gives
        // the index of the failing row.
        EXPECT_EQ(got, c.outcome) << "case " << (&c - cases);
        // Closing and failing to show each ask for one new ad. This holds also for the row that
        // reports nothing, where the ad was closed before the reward.
        EXPECT_EQ(Loads() - base,
                  c.events.back() == AdEvent::Hidden || c.events.back() == AdEvent::DisplayFailed ? 1u : 0u);
    }

    // A later show replaces the pair: the event of the earlier show calls the new actions.
    got.clear();
    base = Loads();
    m->ShowRewardedAd(note("first"), note("first-fail"));
    m->ShowRewardedAd(note("second"), note("second-fail"));
    sdk->Fire(AdKind::Rewarded, AdEvent::RewardReceived, "rewarded-unit");
    EXPECT_EQ(got, std::vector<std::string>{"second@0"});
}

TEST_F(MaxAdsManagerTest, LoadedRewardedAdIsReportedAndRevenueQueriesTheConfiguration) {
    auto* m = Make(false);
    int loaded = 0;
    m->m_callback_loaded_success = [&] { ++loaded; };
    sdk->Fire(AdKind::Rewarded, AdEvent::Loaded, "rewarded-unit");
    EXPECT_TRUE(m->IsRewardedAd_loaded_success);
    EXPECT_EQ(loaded, 1);
    // A failed load after a good one takes the flag back, so it tells about the latest result and
    // not whether an ad was ever loaded.
    sdk->Fire(AdKind::Rewarded, AdEvent::LoadFailed, "rewarded-unit", 3);
    EXPECT_FALSE(m->IsRewardedAd_loaded_success);
    sdk->Fire(AdKind::Rewarded, AdEvent::RevenuePaid, "rewarded-unit");
    EXPECT_EQ(sdk->Count("GetSdkConfiguration"), 1u);

    m->BannerAdUnitId = "b";
    // The banner starts hidden, so the first toggle shows it and the second hides it, leaving
    // isBannerShowing false.
    m->ToggleBannerVisibility();
    m->ToggleBannerVisibility();
    EXPECT_EQ(sdk->Count("ShowAdView"), 1u);
    EXPECT_EQ(sdk->Count("HideAdView"), 1u);
    EXPECT_FALSE(m->isBannerShowing);
}

TEST_F(MaxAdsManagerTest, BannerAndMRecEventsOnlyLog) {
    auto* m = Make(true);
    m->MRecAdUnitId = "mrec-unit";
    // Make does not create this view even with all its ids; it appears only through this call, and
    // its id has to be set first.
    m->InitializeMRecAds();
    EXPECT_EQ(sdk->Texts().back(), "CreateMRec(mrec-unit, BottomCenter)");
    const struct {
        AdKind kind;
        const char* unit;
        const char* name;
    } views[] = {{AdKind::Banner, "banner-unit", "Banner"}, {AdKind::MRec, "mrec-unit", "MRec"}};
    for (const auto& v : views) {
        // A fresh capture for each view, so the lines found below come from the events of this
        // round.
        engine::LogCapture log;
        const auto loads = Loads();
        const auto queries = sdk->Count("GetSdkConfiguration");
        sdk->Fire(v.kind, AdEvent::Loaded, v.unit);
        sdk->Fire(v.kind, AdEvent::LoadFailed, v.unit, 5);
        sdk->Fire(v.kind, AdEvent::Clicked, v.unit);
        sdk->Fire(v.kind, AdEvent::RevenuePaid, v.unit);
        // Longer than the 2 s a first retry would wait, so a reload scheduled by the failed load
        // would have shown up in the count.
        Wait(3);
        const std::string name = v.name;
        for (const std::string& line : {name + " ad loaded", name + " ad failed to load with error code: 5",
                                        name + " ad clicked", name + " ad revenue paid"})
            EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(Loads(), loads) << name << " is not reloaded";
        EXPECT_EQ(sdk->Count("GetSdkConfiguration"), queries + 1) << name;
    }
}

TEST_F(MaxAdsManagerTest, PackageNameComesThroughTheJavaBridge) {
    auto* m = Make(false);
    EXPECT_EQ(m->GetPackageName(), "null");  // no Java on this device

    // Installed only now, after the call above got its "null" from a device without Java.
    testsupport::ScopedFake<engine::sdk::JavaBridge, engine::sdk::RecordingJavaBridge> java;
    auto activity = java->MakeObject("android.app.Activity");
    java->SetStatic(engine::sdk::JavaBridge::PlayerClass, "currentActivity", activity);
    java->OnCall("android.app.Activity", "getPackageName",
                 [&](const auto&) { return engine::sdk::JavaValue(java->MakeObject("java.lang.String")); });
    // getPackageName answers with a Java object and not with text, so a second call, toString, is
    // needed to get the string. That object is made while the first call runs, hence #2 in the
    // list, after the activity's #1.
    java->OnCall("java.lang.String", "toString",
                 [](const auto&) { return engine::sdk::JavaValue(std::string("com.dravik.game")); });
    EXPECT_EQ(m->GetPackageName(), "com.dravik.game");
    EXPECT_EQ(java->Texts(), (std::vector<std::string>{
                                 "FindClass(com.dravik.engine.PlayerActivity)",
                                 "GetStatic(com.dravik.engine.PlayerActivity, currentActivity)",
                                 "Call(<android.app.Activity#1>, getPackageName)",
                                 "Call(<java.lang.String#2>, toString)",
                             }));
}

TEST_F(MaxAdsManagerTest, ScriptsDriveTheManagerAndNoKeyIsLogged) {
    ServiceSettings::MaxSdkKey = "K3y-secret_value";
    engine::LogCapture log;
    auto* m = engine::GameObject::Create("ads")->AddComponent<MaxAdsManager>();
    // The manager took its key when it was created. Resetting the settings before Init shows that
    // it keeps its own copy and does not read them again.
    ServiceSettings::ResetToDefaults();
    EXPECT_EQ(m->MaxSdkKey, "K3y-secret_value");
    testsupport::LuaFixture lua(&RegisterAdsLua);
    // Init is called from the script, so the id set two lines earlier is the one used. loadedCount
    // is a global because a later chunk reads it; the local m ends with this chunk.
    auto r = lua.Run(R"(
        local m = plugins_3th.MaxAdsManager.Instance
        m.RewardedAdUnitId = "unit-from-lua"
        loadedCount = 0
        m.m_callback_loaded_success = function() loadedCount = loadedCount + 1 end
        m:Init()
        return m.RewardedAdUnitId, type(m.m_callback_loaded_success))");
    EXPECT_EQ(r.at(0).AsString(), "unit-from-lua");
    EXPECT_EQ(r.at(1).AsString(), "function");
    EXPECT_EQ(sdk->sdkKey(), "K3y-secret_value");
    sdk->FireInitialized();
    sdk->Fire(AdKind::Rewarded, AdEvent::Loaded, "unit-from-lua");
    // Has to come before the script's show, which would otherwise run the failure action and
    // return false.
    sdk->SetReady(AdKind::Rewarded, "unit-from-lua", true);
    lua.Do(R"(
        outcome = "none"
        shown = plugins_3th.MaxAdsManager.Instance:ShowRewardedAd(
            function() outcome = "ok" end, function() outcome = "fail" end))");
    sdk->Fire(AdKind::Rewarded, AdEvent::RewardReceived, "unit-from-lua");
    auto state = lua.Run("return loadedCount, shown, outcome");
    EXPECT_EQ(state.at(0).AsNumber(), 1);
    EXPECT_TRUE(state.at(1).AsBool());
    EXPECT_EQ(state.at(2).AsString(), "ok");
    // The capture was opened before the manager was created, so this covers creation, set-up,
    // loading and the show. Neither the key nor the unit id may appear in any entry.
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.text.find("K3y-secret_value"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("unit-from-lua"), std::string::npos) << e.text;
    }
    (void)m;
}

TEST(AppLovinAbsTest, ScriptsMakeTheRecordAndReadAndWriteItsSevenTexts) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    testsupport::LuaFixture lua(&RegisterUtilLua);
    // All seven fields are written before the first is read. If two names shared one field, the
    // later value would appear twice, such as "v2,v2,v3", instead of the full run.
    auto r = lua.Run(R"(
        local names = {"MaxSdkKey", "RewardedAdUnitId", "GoogleAdMob_AppID_Android", "GoogleAdMob_AppID_IOS",
                       "InterstitialAdUnitId", "RewardedInterstitialAdUnitId", "BannerAdUnitId"}
        local record = DravikGame.AppLovin_abs.New()
        for i, name in ipairs(names) do record[name] = "v" .. i end
        local got = {}
        for _, name in ipairs(names) do got[#got + 1] = record[name] end
        return table.concat(got, ","))");
    EXPECT_EQ(r.at(0).AsString(), "v1,v2,v3,v4,v5,v6,v7");
}

TEST(MoPubCustomMgrTest, FirstOneTakesTheAndroidLists) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    auto* go = engine::GameObject::Create("mopub");
    // The object is inactive while the lists are filled, because they are taken over when it is
    // activated. Adding the component to an active object would leave no time to set them.
    go->SetActive(false);
    auto* first = go->AddComponent<MoPubCustomMgr>();
    first->_androidInsertAdUnits = {"i1"};
    first->_androidRewardAdUnits = {"r1", "r2"};
    go->SetActive(true);
    EXPECT_EQ(MoPubCustomMgr::Instance(), first);
    EXPECT_EQ(first->_interstitialAdUnits, std::vector<std::string>{"i1"});
    EXPECT_EQ(first->_rewardedAdUnits, (std::vector<std::string>{"r1", "r2"}));
    // A second component does not take over: Instance() still returns the first.
    engine::GameObject::Create("second")->AddComponent<MoPubCustomMgr>();
    EXPECT_EQ(MoPubCustomMgr::Instance(), first);
}

}  // namespace
