/*
 * Notes SDK calls through Record and stores the handlers and readiness that the test side works
 * with. Calls such as Load or Show trigger no event by themselves: a test sees the recorded call,
 * then decides the outcome with SetReady, FireInitialized or Fire.
 */
#include "support/sdk/ads/RecordingAdsSdk.h"

namespace engine::sdk {

void RecordingAdsSdk::SubscribeInitialized(InitializedHandler handler) {
    Record("SubscribeInitialized");
    initialized_.push_back(std::move(handler));
}

void RecordingAdsSdk::SetSdkKey(const std::string& key) {
    key_ = key;
    // A key "abcd" is logged as "4 characters"; the full value is available only through sdkKey().
    Record("SetSdkKey", {std::to_string(key.size()) + " characters"});
}

void RecordingAdsSdk::InitializeSdk() {
    Record("InitializeSdk");
}

void RecordingAdsSdk::Subscribe(AdKind kind, EventHandler handler) {
    Record("Subscribe", {AdKindName(kind)});
    handlers_.push_back({kind, std::move(handler)});
}

void RecordingAdsSdk::Load(AdKind kind, const std::string& adUnitId) {
    Record("Load", {AdKindName(kind), adUnitId});
}

bool RecordingAdsSdk::IsReady(AdKind kind, const std::string& adUnitId) {
    Record("IsReady", {AdKindName(kind), adUnitId});
    // Readiness belongs to the pair of kind and unit id, so the same id under another kind is not
    // ready. Pairs never set count as not ready.
    return ready_.count({kind, adUnitId}) > 0;
}

void RecordingAdsSdk::Show(AdKind kind, const std::string& adUnitId) {
    Record("Show", {AdKindName(kind), adUnitId});
}

void RecordingAdsSdk::CreateBanner(const std::string& adUnitId, AdViewPosition, Color background) {
    // The comparison is exact and includes alpha: (0, 0, 0, 1) gives "black", while (0, 0, 0, 0.5)
    // gives "other".
    const bool black =
        background.r == 0.0f && background.g == 0.0f && background.b == 0.0f && background.a == 1.0f;
    Record("CreateBanner", {adUnitId, "BottomCenter", black ? "black" : "other"});
}

void RecordingAdsSdk::CreateMRec(const std::string& adUnitId, AdViewPosition) {
    Record("CreateMRec", {adUnitId, "BottomCenter"});
}

void RecordingAdsSdk::ShowAdView(AdKind kind, const std::string& adUnitId) {
    Record("ShowAdView", {AdKindName(kind), adUnitId});
}

void RecordingAdsSdk::HideAdView(AdKind kind, const std::string& adUnitId) {
    Record("HideAdView", {AdKindName(kind), adUnitId});
}

void RecordingAdsSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}

void RecordingAdsSdk::GetSdkConfiguration() {
    Record("GetSdkConfiguration");
}

void RecordingAdsSdk::SetReady(AdKind kind, const std::string& adUnitId, bool ready) {
    if (ready)
        ready_.insert({kind, adUnitId});
    else
        ready_.erase({kind, adUnitId});
}

void RecordingAdsSdk::FireInitialized() {
    // Iterates over a copy, since a handler may subscribe again and make the member vector
    // reallocate. Such a late handler is first called by the next FireInitialized.
    auto handlers = initialized_;
    for (const auto& h : handlers)
        if (h) h();
}

void RecordingAdsSdk::Fire(AdKind kind, AdEvent event, const std::string& adUnitId, int errorCode) {
    auto handlers = handlers_;
    // Handlers run in subscription order, and empty ones are skipped, though Subscriptions still
    // counts them.
    for (const auto& [k, h] : handlers)
        if (k == kind && h) h(event, adUnitId, errorCode);
}

std::size_t RecordingAdsSdk::Subscriptions(AdKind kind) const {
    std::size_t n = 0;
    for (const auto& [k, h] : handlers_)
        if (k == kind) ++n;
    return n;
}

}  // namespace engine::sdk
