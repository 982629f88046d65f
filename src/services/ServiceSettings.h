#pragma once
// Keys and ids of the vendor services: settings of the deployment (section
// "Services" of the settings file), never written to a log. Defaults: all
// empty, so a plain build talks to no vendor account. Main thread.

#include <string>

#include <nlohmann/json_fwd.hpp>

class ServiceSettings {
public:
    // Ad mediation: the SDK key and the ad-unit ids the ad manager starts with.
    static std::string MaxSdkKey;
    static std::string InterstitialAdUnitId;
    static std::string RewardedAdUnitId;
    static std::string RewardedInterstitialAdUnitId;
    static std::string BannerAdUnitId;
    static std::string MRecAdUnitId;
    // The game-services project's web OAuth client id.
    static std::string WebClientId;

    // Reads the "Services" section (texts only); a missing section keeps the
    // values. A member of another type is reported by name and skipped.
    static bool ApplySettings(const nlohmann::json& settings);
    static void ResetToDefaults();
};
