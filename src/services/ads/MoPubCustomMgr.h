#pragma once
// Ad-unit lists set in the scene for the older ad plugin; the scripts read the
// chosen lists. The first one that wakes is Instance and takes the Android
// lists. Main thread.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class MoPubCustomMgr : public engine::Behaviour {
public:
    static MoPubCustomMgr* Instance();

    std::vector<std::string> _androidRewardAdUnits;
    std::vector<std::string> _androidInsertAdUnits;
    std::vector<std::string> _iosRewardAdUnits;
    std::vector<std::string> _iosInsertAdUnits;
    std::vector<std::string> _rewardedAdUnits;
    std::vector<std::string> _interstitialAdUnits;
    bool loadRewardAds = true;
    bool loadInsertAds = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};
