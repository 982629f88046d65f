/*
 * Turns each call into a text record and parks its callback in a queue named after the operation.
 * Nothing is answered by itself: the test calls CompleteInit, HideUnity or Answer to run what was
 * parked. The login state is a plain flag of the test's, which neither the login calls nor LogOut
 * change.
 */
#include "support/sdk/social/RecordingFacebookSdk.h"

namespace engine::sdk {

namespace {
// Writes a list as one argument: two items give "[a,b]", an empty list gives "[]".
std::string Join(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
    return text + "]";
}
// Keeps an absent list ("none") apart from a present but empty one ("[]").
std::string List(const std::optional<std::vector<std::string>>& items) {
    return items ? Join(*items) : "none";
}
}  // namespace

// The first call of an operation creates its queue. Operations wait independently, so they can be
// answered in another order than they were made.
void RecordingFacebookSdk::Keep(const std::string& op, FacebookCallback done) {
    waiting_[op].push_back(std::move(done));
}

void RecordingFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    Record("Init");
    // The callbacks are only stored here, and a second Init replaces them; IsInitialized stays
    // false until CompleteInit.
    onInit_ = std::move(onInitComplete);
    onHide_ = std::move(onHideUnity);
}

void RecordingFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    FacebookCallback done) {
    Record("LogInWithReadPermissions", {Join(permissions)});
    Keep("LogInWithReadPermissions", std::move(done));
}

void RecordingFacebookSdk::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                       FacebookCallback done) {
    Record("LogInWithPublishPermissions", {Join(permissions)});
    Keep("LogInWithPublishPermissions", std::move(done));
}

void RecordingFacebookSdk::LogOut() {
    Record("LogOut");
}

void RecordingFacebookSdk::RefreshCurrentAccessToken(FacebookCallback done) {
    Record("RefreshCurrentAccessToken");
    Keep("RefreshCurrentAccessToken", std::move(done));
}

void RecordingFacebookSdk::GetAppLink(FacebookCallback done) {
    Record("GetAppLink");
    Keep("GetAppLink", std::move(done));
}

void RecordingFacebookSdk::FetchDeferredAppLinkData(FacebookCallback done) {
    Record("FetchDeferredAppLinkData");
    Keep("FetchDeferredAppLinkData", std::move(done));
}

void RecordingFacebookSdk::AppRequest(const FacebookAppRequest& r, FacebookCallback done) {
    Record("AppRequest", {r.message, List(r.to), List(r.filters), List(r.excludeIds),
                          std::to_string(r.maxRecipients), r.data, r.title});
    Keep("AppRequest", std::move(done));
}

void RecordingFacebookSdk::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                       const std::map<std::string, std::string>& parameters) {
    // std::to_string writes six decimals, so a value of 1.5 is logged as "1.500000".
    std::vector<std::string> args{name, valueToSum ? std::to_string(*valueToSum) : "no value"};
    // The map iterates in key order, so the logged parameters don't depend on the order they were
    // added in.
    for (const auto& [k, v] : parameters) args.push_back(k + "=" + v);
    Record("LogAppEvent", args);
}

void RecordingFacebookSdk::ShareLink(const std::string& contentUrl, const std::string& title,
                                     const std::string& description, const std::string& photoUrl,
                                     FacebookCallback done) {
    Record("ShareLink", {contentUrl, title, description, photoUrl});
    Keep("ShareLink", std::move(done));
}

void RecordingFacebookSdk::GraphGet(const std::string& query, FacebookCallback done) {
    Record("GraphGet", {query});
    Keep("GraphGet", std::move(done));
}

void RecordingFacebookSdk::CanvasPay(const std::string& product, const std::string& action, int quantity,
                                     FacebookCallback done) {
    Record("CanvasPay", {product, action, std::to_string(quantity)});
    Keep("CanvasPay", std::move(done));
}

void RecordingFacebookSdk::CompleteInit() {
    // The flag goes up first, so the init callback already sees IsInitialized as true.
    initialized = true;
    if (onInit_) onInit_();
}

void RecordingFacebookSdk::HideUnity(bool shown) {
    if (onHide_) onHide_(shown);
}

bool RecordingFacebookSdk::Answer(const std::string& op, const FacebookResult* result) {
    auto it = waiting_.find(op);
    if (it == waiting_.end() || it->second.empty()) return false;
    auto done = std::move(it->second.front());
    // The entry leaves the queue before its callback runs. A callback that repeats the same
    // operation therefore queues behind those still waiting, and a nested Answer can't pick the
    // same entry twice.
    it->second.pop_front();
    // An empty callback still uses up its turn and counts as answered.
    if (done) done(result);
    return true;
}

}  // namespace engine::sdk
