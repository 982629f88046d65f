#pragma once
// The Facebook stand-in that tests drive: records every call with its
// arguments and keeps each call's result callback; Answer hands the oldest
// waiting callback of an operation a result (or none), on the calling (main)
// thread.

#include <deque>
#include <map>
#include <string>

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/social/FacebookSdk.h"

namespace engine::sdk {

class RecordingFacebookSdk : public FacebookSdk, public CallRecorder {
public:
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) override;
    bool IsLoggedIn() override { return loggedIn; }
    bool IsInitialized() override { return initialized; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  FacebookCallback done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     FacebookCallback done) override;
    void LogOut() override;
    void RefreshCurrentAccessToken(FacebookCallback done) override;
    void GetAppLink(FacebookCallback done) override;
    void FetchDeferredAppLinkData(FacebookCallback done) override;
    void AppRequest(const FacebookAppRequest& request, FacebookCallback done) override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;
    void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                   const std::string& photoUrl, FacebookCallback done) override;
    void GraphGet(const std::string& query, FacebookCallback done) override;
    void CanvasPay(const std::string& product, const std::string& action, int quantity,
                   FacebookCallback done) override;

    // Test side.
    bool loggedIn = false;
    bool initialized = false;
    void CompleteInit();
    void HideUnity(bool shown);
    // Gives the oldest waiting callback of `op` the result (null: no result); false when none waits.
    bool Answer(const std::string& op, const FacebookResult* result);

private:
    void Keep(const std::string& op, FacebookCallback done);
    std::function<void()> onInit_;
    std::function<void(bool)> onHide_;
    std::map<std::string, std::deque<FacebookCallback>> waiting_;
};

}  // namespace engine::sdk
