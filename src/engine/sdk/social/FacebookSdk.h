#pragma once
// Port of the Facebook SDK: exactly the calls the Facebook bridge makes.
// Results arrive on the main thread, as a result object or none (null). The
// default is a device without Facebook: it initialises logged out and answers
// every call with an error result on the next frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/sdk/core/SdkSlot.h"

namespace engine::sdk {

struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;
};

// The fields of the SDK's result kinds that the bridge reads.
struct FacebookResult {
    std::string error;  // empty: no error
    std::string rawResult;
    bool cancelled = false;
    std::optional<FacebookAccessToken> accessToken;  // login and token refresh
    std::string url;                                 // app link
    std::string targetUrl;                           // app link
    std::string requestId;                           // app request
    std::string postId;                              // share
    std::int64_t errorCode = 0;                      // pay
    Texture2DPtr texture;                            // Graph picture
};
using FacebookCallback = std::function<void(const FacebookResult*)>;

struct FacebookAppRequest {
    std::string message;
    std::optional<std::vector<std::string>> to;
    std::optional<std::vector<std::string>> filters;
    std::optional<std::vector<std::string>> excludeIds;
    int maxRecipients = 0;
    std::string data;
    std::string title;
};

class FacebookSdk : public SdkPort<FacebookSdk> {
public:
    // The error text of the device default.
    static constexpr const char* Unavailable = "Facebook is not available on this device";

    virtual ~FacebookSdk() = default;
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) = 0;
    virtual bool IsLoggedIn() = 0;
    virtual bool IsInitialized() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          FacebookCallback done) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             FacebookCallback done) = 0;
    virtual void LogOut() = 0;
    virtual void RefreshCurrentAccessToken(FacebookCallback done) = 0;
    virtual void GetAppLink(FacebookCallback done) = 0;
    virtual void FetchDeferredAppLinkData(FacebookCallback done) = 0;
    virtual void AppRequest(const FacebookAppRequest& request, FacebookCallback done) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;
    virtual void ShareLink(const std::string& contentUrl, const std::string& title,
                           const std::string& description, const std::string& photoUrl,
                           FacebookCallback done) = 0;
    virtual void GraphGet(const std::string& query, FacebookCallback done) = 0;
    virtual void CanvasPay(const std::string& product, const std::string& action, int quantity,
                           FacebookCallback done) = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<FacebookSdk> MakeDefault();
};

}  // namespace engine::sdk
