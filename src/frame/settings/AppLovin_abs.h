#pragma once
// Ad-mediation settings held by the build settings; read and written by the
// scripts. The native frame does not read it.

#include <string>

namespace DravikGame {

struct AppLovin_abs {
    std::string MaxSdkKey;
    std::string RewardedAdUnitId;
    std::string GoogleAdMob_AppID_Android;
    std::string GoogleAdMob_AppID_IOS;
    std::string InterstitialAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    std::string BannerAdUnitId;
};

}  // namespace DravikGame
