#pragma once
// The bridge to the ad-mediation SDK (engine/sdk/ads/AdsSdk.h). A component placed
// in a scene or added by the scripts; the last one that woke is Instance. Init
// starts the SDK; once it is ready each kind with an ad-unit id is set up and
// loaded (the rewarded ad always), and reloaded after every show and failure.
// A load failure waits 2^min(6, failures in a row) seconds of game time before
// the next load, through the by-name delayed invoke.
//
// Show calls take an action pair and later call one of them: success after the
// interstitial closes or the rewarded ad grants its reward, failure when the ad
// is not ready or fails to show. A rewarded ad closed before its reward calls
// neither. Each show replaces the stored pair of its kind. Main thread.

#include <functional>
#include <string>

#include "brevin/core/state/LuaFunction.h"
#include "engine/scene/Behaviour.h"
#include "engine/sdk/ads/AdsSdk.h"

namespace plugins_3th {

class MaxAdsManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    MaxAdsManager();

    // The last manager that woke, or null once it is destroyed.
    static MaxAdsManager* Instance();

    std::string MaxSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string MRecAdUnitId;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    Action m_callback_cp_success;
    Action m_callback_cp_failed;
    Action m_callback_success;
    Action m_callback_failed;
    // Called each time a rewarded ad finishes loading.
    Action m_callback_loaded_success;
    bool IsRewardedAd_loaded_success = false;

    void Init();
    bool ShowInterstitial(Action success, Action failed);
    bool ShowRewardedAd(Action success, Action failed);
    bool IsRewardedAdReady();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void ShowMediationDebugger();
    // The current activity's package name through the Java bridge; "null" when that fails.
    std::string GetPackageName();
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();
    void InitializeMRecAds();

    // Seconds before the next load after `attempts` failures in a row.
    static float RetryDelay(int attempts);

    // The script's function behind m_callback_loaded_success, for reading it back.
    brevin::LuaFunction loadedSuccessScript;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void OnInterstitialEvent(engine::sdk::AdEvent event, int errorCode);
    void OnRewardedEvent(engine::sdk::AdEvent event, int errorCode);
    void OnRewardedInterstitialEvent(engine::sdk::AdEvent event, int errorCode);
    void OnAdViewEvent(const char* name, engine::sdk::AdEvent event, int errorCode);
    // Counts the failure, logs it and schedules the method after the back-off.
    void RetryLater(int& attempts, const char* text, int errorCode, const char* method);
    void Subscribe(engine::sdk::AdKind kind, void (MaxAdsManager::*handler)(engine::sdk::AdEvent, int));
};

}  // namespace plugins_3th
