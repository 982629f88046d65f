/*
 * Supplies an ad service that reports successful initialisation but fails each load, and turns ad
 * kinds and events into text. Subscriptions are stored in the service; InitializeSdk and Load copy
 * the handlers they need into one posted work item, so results arrive when the main-thread queue
 * is drained. Handlers must be subscribed before the call whose result they want.
 */
#include "engine/sdk/ads/AdsSdk.h"

#include <utility>
#include <vector>

#include "engine/sdk/core/MainThread.h"

namespace engine::sdk {
namespace {

// A device without ad fill: initialisation succeeds, loads fail.
class NoFillAdsSdk : public AdsSdk {
public:
    void SubscribeInitialized(InitializedHandler handler) override {
        initialized_.push_back(std::move(handler));
    }
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {
        // The copy fixes who is told: a handler added after this call is not, and one that
        // subscribes while running cannot disturb the loop. The posted work does not use this
        // object, so it may be gone by then.
        auto handlers = initialized_;
        MainThread::Post([handlers] {
            for (const auto& h : handlers)
                if (h) h();
        });
    }
    void Subscribe(AdKind kind, EventHandler handler) override {
        handlers_.push_back({kind, std::move(handler)});
    }
    void Load(AdKind kind, const std::string& adUnitId) override {
        std::vector<EventHandler> targets;
        // Empty handlers are left out here, so the posted loop can call each target unchecked.
        // With two Rewarded handlers and one Banner handler, loading Rewarded unit "x" calls the
        // two with LoadFailed, "x" and NoFill.
        for (const auto& [k, h] : handlers_)
            if (k == kind && h) targets.push_back(h);
        MainThread::Post([targets, adUnitId] {
            for (const auto& h : targets) h(AdEvent::LoadFailed, adUnitId, NoFill);
        });
    }
    // Agrees with Load, which never delivers an ad.
    bool IsReady(AdKind, const std::string&) override { return false; }
    void Show(AdKind, const std::string&) override {}
    void CreateBanner(const std::string&, AdViewPosition, Color) override {}
    void CreateMRec(const std::string&, AdViewPosition) override {}
    void ShowAdView(AdKind, const std::string&) override {}
    void HideAdView(AdKind, const std::string&) override {}
    void ShowMediationDebugger() override {}
    void GetSdkConfiguration() override {}

private:
    std::vector<InitializedHandler> initialized_;
    std::vector<std::pair<AdKind, EventHandler>> handlers_;
};

}  // namespace

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded";
        case AdKind::RewardedInterstitial:
            return "RewardedInterstitial";
        case AdKind::Banner:
            return "Banner";
        case AdKind::MRec:
            return "MRec";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new enumerator lacks its name.
    return "?";
}

const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "Loaded";
        case AdEvent::LoadFailed:
            return "LoadFailed";
        case AdEvent::DisplayFailed:
            return "DisplayFailed";
        case AdEvent::Displayed:
            return "Displayed";
        case AdEvent::Clicked:
            return "Clicked";
        case AdEvent::Hidden:
            return "Hidden";
        case AdEvent::RewardReceived:
            return "RewardReceived";
        case AdEvent::RevenuePaid:
            return "RevenuePaid";
    }
    return "?";
}

std::shared_ptr<AdsSdk> AdsSdk::MakeDefault() {
    return std::make_shared<NoFillAdsSdk>();
}

}  // namespace engine::sdk
