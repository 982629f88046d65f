#pragma once
// The ad SDK stand-in that tests drive: records every call (the key only as
// its length), answers readiness from a table the test sets, and delivers
// events when the test fires them, on the calling (main) thread.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/ads/AdsSdk.h"
#include "engine/sdk/core/CallRecorder.h"

namespace engine::sdk {

class RecordingAdsSdk : public AdsSdk, public CallRecorder {
public:
    void SubscribeInitialized(InitializedHandler handler) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    void Subscribe(AdKind kind, EventHandler handler) override;
    void Load(AdKind kind, const std::string& adUnitId) override;
    bool IsReady(AdKind kind, const std::string& adUnitId) override;
    void Show(AdKind kind, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, AdViewPosition position, Color background) override;
    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void ShowAdView(AdKind kind, const std::string& adUnitId) override;
    void HideAdView(AdKind kind, const std::string& adUnitId) override;
    void ShowMediationDebugger() override;
    void GetSdkConfiguration() override;

    // Test side.
    void SetReady(AdKind kind, const std::string& adUnitId, bool ready);
    void FireInitialized();
    void Fire(AdKind kind, AdEvent event, const std::string& adUnitId, int errorCode = 0);
    std::size_t Subscriptions(AdKind kind) const;
    const std::string& sdkKey() const { return key_; }

private:
    std::vector<InitializedHandler> initialized_;
    std::vector<std::pair<AdKind, EventHandler>> handlers_;
    std::set<std::pair<AdKind, std::string>> ready_;
    std::string key_;
};

}  // namespace engine::sdk
