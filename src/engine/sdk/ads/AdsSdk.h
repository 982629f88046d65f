#pragma once
// Port of the ad-mediation SDK: exactly the operations the ad bridge calls.
// Events arrive on the main thread. The default is a device on which the SDK
// initialises and then never fills an ad: every load fails (code NoFill) on
// the next frame, so the bridge's back-off runs.

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/sdk/core/SdkSlot.h"

namespace engine::sdk {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec };
enum class AdEvent {
    Loaded,
    LoadFailed,
    DisplayFailed,
    Displayed,
    Clicked,
    Hidden,
    RewardReceived,
    RevenuePaid
};
enum class AdViewPosition { BottomCenter };

const char* AdKindName(AdKind kind);
const char* AdEventName(AdEvent event);

class AdsSdk : public SdkPort<AdsSdk> {
public:
    // The error code of a load that found no ad.
    static constexpr int NoFill = 204;

    using InitializedHandler = std::function<void()>;
    // (event, ad-unit id, error code: 0 unless the event is a failure)
    using EventHandler = std::function<void(AdEvent, const std::string&, int)>;

    virtual ~AdsSdk() = default;

    virtual void SubscribeInitialized(InitializedHandler handler) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    // Subscribes the events of one ad kind (handlers add up).
    virtual void Subscribe(AdKind kind, EventHandler handler) = 0;
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) = 0;
    virtual void Show(AdKind kind, const std::string& adUnitId) = 0;
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position, Color background) = 0;
    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    // Banner or medium rectangle.
    virtual void ShowAdView(AdKind kind, const std::string& adUnitId) = 0;
    virtual void HideAdView(AdKind kind, const std::string& adUnitId) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void GetSdkConfiguration() = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<AdsSdk> MakeDefault();
};

}  // namespace engine::sdk
