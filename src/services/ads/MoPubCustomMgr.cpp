/*
 * Tracks one shared manager and gives each manager its working ad-unit lists on waking.
 */
#include "services/ads/MoPubCustomMgr.h"

#include "engine/scene/Ref.h"

namespace {

engine::Ref<MoPubCustomMgr>& InstanceRef() {
    static engine::Ref<MoPubCustomMgr> instance;
    return instance;
}

}  // namespace

MoPubCustomMgr* MoPubCustomMgr::Instance() {
    return InstanceRef().Get();
}

void MoPubCustomMgr::Awake() {
    // A second manager leaves the instance alone but still copies its own lists below.
    if (InstanceRef().Get() == nullptr) InstanceRef() = this;
    _interstitialAdUnits = _androidInsertAdUnits;
    _rewardedAdUnits = _androidRewardAdUnits;
}

void MoPubCustomMgr::OnDestroy() {
    if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}
