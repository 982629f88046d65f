/*
 * Drives the ad SDK through a cycle of load, show and reload for the full-screen ad kinds. Init
 * starts the SDK, its ready event subscribes the handlers and requests the first loads, and from
 * then on the SDK's events decide when to load again and which stored action to call. Each
 * full-screen kind has its own ad-unit id and retry counter, so trouble with one does not slow the
 * others. SDK callbacks hold a Ref to the manager and do nothing once it is gone.
 */
#include "services/ads/MaxAdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/device/AndroidJavaObject.h"
#include "services/ServiceCallbacks.h"
#include "services/ServiceSettings.h"

namespace plugins_3th {

using engine::Debug;
using engine::sdk::AdEvent;
using engine::sdk::AdKind;
using engine::sdk::AdsSdk;

namespace {

// The reference lives inside a function, so it is constructed on first use and does not depend on
// the initialization order of globals in other files.
engine::Ref<MaxAdsManager>& InstanceRef() {
    static engine::Ref<MaxAdsManager> instance;
    return instance;
}

std::string Code(int errorCode) {
    return std::to_string(errorCode);
}

}  // namespace

// The ids are copied here, so a later change to ServiceSettings does not reach this manager; its
// own fields can still be changed before Init.
MaxAdsManager::MaxAdsManager()
    : MaxSdkKey(ServiceSettings::MaxSdkKey),
      InterstitialAdUnitId(ServiceSettings::InterstitialAdUnitId),
      RewardedAdUnitId(ServiceSettings::RewardedAdUnitId),
      RewardedInterstitialAdUnitId(ServiceSettings::RewardedInterstitialAdUnitId),
      BannerAdUnitId(ServiceSettings::BannerAdUnitId),
      MRecAdUnitId(ServiceSettings::MRecAdUnitId) {
    // These texts must match the method names the event handlers pass to RetryLater, since the
    // delayed invoke finds the method by name.
    RegisterMethod("LoadInterstitial", [this] { LoadInterstitial(); });
    RegisterMethod("LoadRewardedAd", [this] { LoadRewardedAd(); });
    RegisterMethod("LoadRewardedInterstitialAd", [this] { LoadRewardedInterstitialAd(); });
}

MaxAdsManager* MaxAdsManager::Instance() {
    return InstanceRef().Get();
}

void MaxAdsManager::Awake() {
    InstanceRef() = this;
}

void MaxAdsManager::OnDestroy() {
    // The check protects a newer manager: if A wakes, then B, destroying A leaves B as the
    // instance.
    if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}

// One failure gives 2 seconds, three give 8, and six or more give 64. Zero or a negative count is
// clamped to 0 and gives 1 second.
float MaxAdsManager::RetryDelay(int attempts) {
    return static_cast<float>(std::pow(2.0, std::min(6, std::max(0, attempts))));
}

void MaxAdsManager::Init() {
    auto sdk = AdsSdk::Current();
    engine::Ref<MaxAdsManager> self(this);
    // The subscription comes before InitializeSdk so that the ready event finds a listener, and
    // the key is set before the SDK starts. The lambda captures a Ref, not this, because the event
    // may arrive after the manager is destroyed.
    sdk->SubscribeInitialized([self] {
        if (auto* m = self.Get()) m->OnSdkInitialized();
    });
    sdk->SetSdkKey(MaxSdkKey);
    sdk->InitializeSdk();
}

void MaxAdsManager::Subscribe(AdKind kind, void (MaxAdsManager::*handler)(AdEvent, int)) {
    engine::Ref<MaxAdsManager> self(this);
    // The ad-unit id that comes with the event is ignored, so handlers tell ads apart by kind
    // alone.
    AdsSdk::Current()->Subscribe(kind, [self, handler](AdEvent event, const std::string&, int errorCode) {
        if (auto* m = self.Get()) (m->*handler)(event, errorCode);
    });
}

void MaxAdsManager::OnSdkInitialized() {
    Debug::Log("MAX SDK Initialized");
    if (!InterstitialAdUnitId.empty()) {
        // Subscribing before the load means the result of the first load is not missed. An empty
        // id skips both steps.
        Subscribe(AdKind::Interstitial, &MaxAdsManager::OnInterstitialEvent);
        LoadInterstitial();
    }
    Subscribe(AdKind::Rewarded, &MaxAdsManager::OnRewardedEvent);
    LoadRewardedAd();
    if (!RewardedInterstitialAdUnitId.empty()) {
        Subscribe(AdKind::RewardedInterstitial, &MaxAdsManager::OnRewardedInterstitialEvent);
        LoadRewardedInterstitialAd();
    }
    if (!BannerAdUnitId.empty()) {
        // The banner does not use the Subscribe helper because OnAdViewEvent also takes a name for
        // the log. isBannerShowing is left as it was, so with its default of false the first
        // toggle asks the SDK to show the banner.
        engine::Ref<MaxAdsManager> self(this);
        AdsSdk::Current()->Subscribe(AdKind::Banner,
                                     [self](AdEvent event, const std::string&, int errorCode) {
                                         if (auto* m = self.Get())
                                             m->OnAdViewEvent("Banner", event, errorCode);
                                     });
        AdsSdk::Current()->CreateBanner(BannerAdUnitId, engine::sdk::AdViewPosition::BottomCenter,
                                        engine::Color::black());
    }
}

bool MaxAdsManager::ShowInterstitial(Action success, Action failed) {
    // The pair is stored before the readiness check because both the not-ready path below and the
    // later SDK events call it from these fields.
    m_callback_cp_success = std::move(success);
    m_callback_cp_failed = std::move(failed);
    auto sdk = AdsSdk::Current();
    if (sdk->IsReady(AdKind::Interstitial, InterstitialAdUnitId)) {
        Debug::Log("ShowInterstitial 插屏广告 短广告");
        sdk->Show(AdKind::Interstitial, InterstitialAdUnitId);
        // True means only that the show was requested; a display failure can still arrive
        // afterwards and call the failure action.
        return true;
    }
    Debug::Log("ShowInterstitial 插屏广告 短广告 失败 没有加载完");
    // The failure action runs before this method returns, so the caller gets both the action and
    // false and should handle only one of them.
    services::CallAction(m_callback_cp_failed, "Interstitial failure action");
    return false;
}

bool MaxAdsManager::ShowRewardedAd(Action success, Action failed) {
    // This pair is separate from the interstitial's, so showing one kind does not replace the
    // actions waiting on the other.
    m_callback_success = std::move(success);
    m_callback_failed = std::move(failed);
    auto sdk = AdsSdk::Current();
    if (sdk->IsReady(AdKind::Rewarded, RewardedAdUnitId)) {
        Debug::Log("ShowRewardedAd->Showing");
        sdk->Show(AdKind::Rewarded, RewardedAdUnitId);
        return true;
    }
    Debug::Log("ShowRewardedAd->Ad not ready");
    services::CallAction(m_callback_failed, "Rewarded ad failure action");
    return false;
}

bool MaxAdsManager::IsRewardedAdReady() {
    // Asks the SDK at each call. IsRewardedAd_loaded_success records the last load event instead
    // and is not changed by showing the ad, so the two can differ.
    return AdsSdk::Current()->IsReady(AdKind::Rewarded, RewardedAdUnitId);
}

void MaxAdsManager::LoadInterstitial() {
    AdsSdk::Current()->Load(AdKind::Interstitial, InterstitialAdUnitId);
}

void MaxAdsManager::LoadRewardedAd() {
    // The id is a setting of the deployment: only its length is written.
    Debug::Log("Loading... RewardedAdUnitId=(" + std::to_string(RewardedAdUnitId.size()) + " characters)");
    AdsSdk::Current()->Load(AdKind::Rewarded, RewardedAdUnitId);
}

void MaxAdsManager::LoadRewardedInterstitialAd() {
    AdsSdk::Current()->Load(AdKind::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

void MaxAdsManager::ShowRewardedInterstitialAd() {
    auto sdk = AdsSdk::Current();
    // An ad that is not ready is passed over silently: no action is called and nothing is returned
    // to the caller.
    if (sdk->IsReady(AdKind::RewardedInterstitial, RewardedInterstitialAdUnitId))
        sdk->Show(AdKind::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

void MaxAdsManager::ShowMediationDebugger() {
    AdsSdk::Current()->ShowMediationDebugger();
}

std::string MaxAdsManager::GetPackageName() {
    try {
        using engine::sdk::AndroidJavaClass;
        using engine::sdk::AndroidJavaObject;
        using engine::sdk::JavaBridge;
        AndroidJavaClass player(JavaBridge::PlayerClass);
        auto activity = player.GetStatic<AndroidJavaObject>(JavaBridge::CurrentActivityField);
        // The name is fetched as a Java object and then turned into a C++ string by its toString.
        auto name = activity.Call<AndroidJavaObject>("getPackageName");
        return name.Call<std::string>("toString");
    } catch (const std::exception&) {
        // The failure value is a four-letter text, so a check for an empty string does not detect
        // it.
        return "null";
    }
}

void MaxAdsManager::ToggleBannerVisibility() {
    auto sdk = AdsSdk::Current();
    // The flag follows what was last requested here, not what the SDK displays, so other code that
    // shows or hides the banner must update it too.
    if (isBannerShowing)
        sdk->HideAdView(AdKind::Banner, BannerAdUnitId);
    else
        sdk->ShowAdView(AdKind::Banner, BannerAdUnitId);
    isBannerShowing = !isBannerShowing;
}

void MaxAdsManager::ToggleMRecVisibility() {
    auto sdk = AdsSdk::Current();
    if (isMRecShowing)
        sdk->HideAdView(AdKind::MRec, MRecAdUnitId);
    else
        sdk->ShowAdView(AdKind::MRec, MRecAdUnitId);
    isMRecShowing = !isMRecShowing;
}

void MaxAdsManager::InitializeMRecAds() {
    engine::Ref<MaxAdsManager> self(this);
    // OnSdkInitialized does not set up this kind; it is subscribed and created only through this
    // method, with the subscription first so creation events have a listener.
    AdsSdk::Current()->Subscribe(AdKind::MRec, [self](AdEvent event, const std::string&, int errorCode) {
        if (auto* m = self.Get()) m->OnAdViewEvent("MRec", event, errorCode);
    });
    AdsSdk::Current()->CreateMRec(MRecAdUnitId, engine::sdk::AdViewPosition::BottomCenter);
}

// The counter is passed by reference so that each kind keeps its own. It is raised before the
// delay is computed, which makes the first wait 2 seconds rather than 1.
void MaxAdsManager::RetryLater(int& attempts, const char* text, int errorCode, const char* method) {
    ++attempts;
    Debug::Log(text + Code(errorCode));
    Invoke(method, RetryDelay(attempts));
}

void MaxAdsManager::OnInterstitialEvent(AdEvent event, int errorCode) {
    switch (event) {
        case AdEvent::Loaded:
            Debug::Log("Interstitial loaded");
            // A successful load ends the run of failures, so the next failure waits 2 seconds
            // again.
            interstitialRetryAttempt = 0;
            break;
        case AdEvent::LoadFailed:
            // Load failures call no stored action; they only schedule another load.
            RetryLater(interstitialRetryAttempt, "Interstitial failed to load with error code: ", errorCode,
                       "LoadInterstitial");
            break;
        case AdEvent::DisplayFailed:
            Debug::Log("插屏广告失败 Interstitial failed to display with error code: " + Code(errorCode));
            // The action runs before the reload is requested, the reverse of the rewarded ad's
            // order.
            services::CallAction(m_callback_cp_failed, "Interstitial failure action");
            LoadInterstitial();
            break;
        case AdEvent::Hidden:
            // Success here means the ad was closed.
            services::CallAction(m_callback_cp_success, "Interstitial success action");
            Debug::Log("Interstitial dismissed");
            LoadInterstitial();
            break;
        case AdEvent::RevenuePaid:
            Debug::Log("Interstitial revenue paid");
            AdsSdk::Current()->GetSdkConfiguration();
            break;
        default:
            break;
    }
}

void MaxAdsManager::OnRewardedEvent(AdEvent event, int errorCode) {
    switch (event) {
        case AdEvent::Loaded:
            Debug::Log("Rewarded ad loaded 广告奖励加载成功");
            rewardedRetryAttempt = 0;
            // The flag is set before the action runs, so a script reading it from that action sees
            // true.
            IsRewardedAd_loaded_success = true;
            services::CallAction(m_callback_loaded_success, "Rewarded ad loaded action");
            break;
        case AdEvent::LoadFailed:
            IsRewardedAd_loaded_success = false;
            RetryLater(rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", errorCode,
                       "LoadRewardedAd");
            break;
        case AdEvent::DisplayFailed:
            Debug::Log("Rewarded ad failed to display with error code: " + Code(errorCode));
            // The reload is requested first, so it is already under way when the failure action
            // runs.
            LoadRewardedAd();
            services::CallAction(m_callback_failed, "Rewarded ad failure action");
            break;
        case AdEvent::Displayed:
            Debug::Log("Rewarded ad displayed 奖励广告显示");
            break;
        case AdEvent::Clicked:
            Debug::Log("Rewarded ad clicked");
            break;
        case AdEvent::RewardReceived:
            Debug::Log("Rewarded ad received reward 得到奖励的广告");
            // Success is tied to the reward event and not to closing, so it does not matter which
            // of the two the SDK reports first.
            services::CallAction(m_callback_success, "Rewarded ad success action");
            break;
        case AdEvent::Hidden:
            Debug::Log("Rewarded ad dismissed");
            LoadRewardedAd();
            break;
        case AdEvent::RevenuePaid:
            Debug::Log("Rewarded ad revenue paid");
            AdsSdk::Current()->GetSdkConfiguration();
            break;
    }
}

void MaxAdsManager::OnRewardedInterstitialEvent(AdEvent event, int errorCode) {
    switch (event) {
        case AdEvent::Loaded:
            Debug::Log("Rewarded interstitial ad loaded");
            rewardedInterstitialRetryAttempt = 0;
            break;
        case AdEvent::LoadFailed:
            // Its own counter keeps these failures from lengthening the waits of the other kinds.
            RetryLater(rewardedInterstitialRetryAttempt,
                       "Rewarded interstitial ad failed to load with error code: ", errorCode,
                       "LoadRewardedInterstitialAd");
            break;
        case AdEvent::DisplayFailed:
            Debug::Log("Rewarded interstitial ad failed to display with error code: " + Code(errorCode));
            LoadRewardedInterstitialAd();
            break;
        case AdEvent::Displayed:
            Debug::Log("Rewarded interstitial ad displayed");
            break;
        case AdEvent::Clicked:
            Debug::Log("Rewarded interstitial ad clicked");
            break;
        case AdEvent::Hidden:
            Debug::Log("Rewarded interstitial ad dismissed");
            LoadRewardedInterstitialAd();
            break;
        case AdEvent::RewardReceived:
            Debug::Log("Rewarded interstitial ad received reward");
            break;
        case AdEvent::RevenuePaid:
            Debug::Log("Rewarded interstitial ad revenue paid");
            AdsSdk::Current()->GetSdkConfiguration();
            break;
    }
}

// Shared by the banner and MRec views, whose name only forms the log text: "Banner" gives "Banner
// ad loaded". Load failures are logged without going through RetryLater.
void MaxAdsManager::OnAdViewEvent(const char* name, AdEvent event, int errorCode) {
    const std::string prefix = std::string(name) + " ad ";
    switch (event) {
        case AdEvent::Loaded:
            Debug::Log(prefix + "loaded");
            break;
        case AdEvent::LoadFailed:
            Debug::Log(prefix + "failed to load with error code: " + Code(errorCode));
            break;
        case AdEvent::Clicked:
            Debug::Log(prefix + "clicked");
            break;
        case AdEvent::RevenuePaid:
            Debug::Log(prefix + "revenue paid");
            AdsSdk::Current()->GetSdkConfiguration();
            break;
        default:
            break;
    }
}

}  // namespace plugins_3th
