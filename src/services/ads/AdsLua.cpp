/*
 * Exposes the two ad components to scripts by pairing script names with C++ members. Most entries
 * forward straight to a member, while the show calls and the loaded callback go through lambdas
 * that handle the script's functions. The texts are the names scripts use, so renaming a C++
 * member must leave them as they are.
 */
#include "services/ads/AdsLua.h"

#include <functional>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "services/ads/MaxAdsManager.h"
#include "services/ads/MoPubCustomMgr.h"

void RegisterAdsLua(brevin::State& state) {
    using plugins_3th::MaxAdsManager;
    using Action = MaxAdsManager::Action;
    brevin::Class<MaxAdsManager, engine::Behaviour>(state, "plugins_3th", "MaxAdsManager")
        .StaticProperty("Instance", [] { return MaxAdsManager::Instance(); })
        .Method("Init", &MaxAdsManager::Init)
        .Method("ShowMediationDebugger", &MaxAdsManager::ShowMediationDebugger)
        .Method("ShowInterstitial",
                [](MaxAdsManager& m, Action success, Action failed) {
                    // The actions arrive by value and are moved on, which saves copying the
                    // function objects again.
                    return m.ShowInterstitial(std::move(success), std::move(failed));
                })
        .Method("LoadRewardedAd", &MaxAdsManager::LoadRewardedAd)
        .Method("ShowRewardedAd",
                [](MaxAdsManager& m, Action success, Action failed) {
                    return m.ShowRewardedAd(std::move(success), std::move(failed));
                })
        .Method("IsRewardedAdReady", &MaxAdsManager::IsRewardedAdReady)
        .Method("GetPackageName", &MaxAdsManager::GetPackageName)
        .Method("LoadRewardedInterstitialAd", &MaxAdsManager::LoadRewardedInterstitialAd)
        .Method("ShowRewardedInterstitialAd", &MaxAdsManager::ShowRewardedInterstitialAd)
        .Property("MaxSdkKey", &MaxAdsManager::MaxSdkKey)
        .Property("InterstitialAdUnitId", &MaxAdsManager::InterstitialAdUnitId)
        .Property("RewardedAdUnitId", &MaxAdsManager::RewardedAdUnitId)
        .Property("RewardedInterstitialAdUnitId", &MaxAdsManager::RewardedInterstitialAdUnitId)
        .Property("BannerAdUnitId", &MaxAdsManager::BannerAdUnitId)
        .Property("MRecAdUnitId", &MaxAdsManager::MRecAdUnitId)
        .Property(
            "m_callback_loaded_success", [](MaxAdsManager& m) { return m.loadedSuccessScript; },
            [](MaxAdsManager& m, brevin::LuaFunction f) {
                // The callback is kept twice: the manager calls the delegate, and the getter
                // returns the script function. The delegate is built first because the next line
                // moves f away. C++ code that assigns only the delegate leaves the getter
                // returning the earlier script function.
                m.m_callback_loaded_success = brevin::MakeDelegate<void()>(f);
                m.loadedSuccessScript = std::move(f);
            })
        .Property("IsRewardedAd_loaded_success", &MaxAdsManager::IsRewardedAd_loaded_success);

    // Only the chosen lists are bound; the per-platform lists and the load flags are not part of
    // this binding.
    brevin::Class<MoPubCustomMgr, engine::Behaviour>(state, "", "MoPubCustomMgr")
        .StaticProperty("Instance", [] { return MoPubCustomMgr::Instance(); })
        .Property("_interstitialAdUnits", &MoPubCustomMgr::_interstitialAdUnits)
        .Property("_rewardedAdUnits", &MoPubCustomMgr::_rewardedAdUnits);
}
