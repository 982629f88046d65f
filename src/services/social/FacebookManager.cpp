#include "services/social/FacebookManager.h"

#include <cstdint>
#include <stdexcept>

#include "engine/scene/Ref.h"
#include "framework/values/IntegerText.h"
#include "services/ServiceCallbacks.h"
#include "services/TextureSprite.h"

namespace DravikGame {

using engine::sdk::FacebookResult;
using engine::sdk::FacebookSdk;

namespace {

// string.Split(',') of the app: empty pieces are kept.
std::vector<std::string> SplitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::optional<std::vector<std::string>> ListOrNone(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return SplitAtComma(text);
}

int MaxRecipients(const std::string& text) {
    if (text.empty()) return 0;
    long long value = 0;
    const auto split = Ostrel::Framework::IntegerText::Split(text);
    if (!split || !split->ToInt64(value) || value < INT32_MIN || value > INT32_MAX)
        throw std::invalid_argument("AppRequest: requestMax must be a whole integer, not \"" + text + "\"");
    return static_cast<int>(value);
}

// Sign-in and token refresh: the token's user and text when it carries one.
// okText null: the result's error text stands first.
void CallWithToken(const brevin::LuaFunction& callback, const char* what, const FacebookResult* result,
                   const char* okText) {
    if (!callback.IsValid()) return;
    if (result == nullptr) {
        services::CallLua(callback, what, std::string("error"), std::string(), std::string(), std::string(),
                          std::string());
        return;
    }
    if (result->accessToken) {
        services::CallLua(callback, what, std::string(okText ? okText : result->error.c_str()),
                          result->rawResult, result->accessToken->userId, result->accessToken->tokenString,
                          result->cancelled);
    } else {
        services::CallLua(callback, what, result->error, result->rawResult, std::string(), std::string(),
                          result->cancelled);
    }
}

}  // namespace

engine::sdk::FacebookCallback FacebookManager::Bind(Handler handler) {
    engine::Ref<FacebookManager> self(this);
    return [self, handler](const FacebookResult* result) {
        if (auto* m = self.Get()) (m->*handler)(result);
    };
}

void FacebookManager::Init() {
    engine::Ref<FacebookManager> self(this);
    FacebookSdk::Current()->Init(
        [self] {
            auto* m = self.Get();
            if (m == nullptr) return;
            auto sdk = FacebookSdk::Current();
            services::CallLua(m->OnInit, "OnInit", sdk->IsLoggedIn(), sdk->IsInitialized());
        },
        [self](bool shown) {
            if (auto* m = self.Get()) services::CallLua(m->OnHide, "OnHide", shown);
        });
}

void FacebookManager::SignIn() {
    FacebookSdk::Current()->LogInWithReadPermissions({"public_profile", "email"},
                                                     Bind(&FacebookManager::HandleSignIn));
}

void FacebookManager::SignOut() {
    FacebookSdk::Current()->LogOut();
    services::CallLua(OnSignIOutResult, "OnSignIOutResult");
}

void FacebookManager::CallFBLoginForPublish() {
    FacebookSdk::Current()->LogInWithPublishPermissions({"publish_actions"},
                                                        Bind(&FacebookManager::HandlePublishLogin));
}

void FacebookManager::RefreshCurrentAccessToken() {
    FacebookSdk::Current()->RefreshCurrentAccessToken(Bind(&FacebookManager::HandleTokenRefresh));
}

void FacebookManager::GetAppLink() {
    FacebookSdk::Current()->GetAppLink(Bind(&FacebookManager::HandleAppLink));
}

void FacebookManager::FetchDeferredAppLinkData() {
    FacebookSdk::Current()->FetchDeferredAppLinkData(Bind(&FacebookManager::HandleAppLink));
}

void FacebookManager::AppRequest(const std::string& requestMessage, const std::string& requestTo,
                                 const std::string& requestFilter, const std::string& requestExcludes,
                                 const std::string& requestMax, const std::string& requestData,
                                 const std::string& requestTitle) {
    engine::sdk::FacebookAppRequest request;
    request.message = requestMessage;
    request.to = ListOrNone(requestTo);
    request.filters = ListOrNone(requestFilter);
    request.excludeIds = ListOrNone(requestExcludes);
    request.maxRecipients = MaxRecipients(requestMax);
    request.data = requestData;
    request.title = requestTitle;
    FacebookSdk::Current()->AppRequest(request, Bind(&FacebookManager::HandleAppRequest));
}

void FacebookManager::LogAppEvent(const std::string& AppEventName, const std::string& Description,
                                  const std::string& EventLog) {
    FacebookSdk::Current()->LogAppEvent(AppEventName, std::nullopt, {{Description, EventLog}});
}

void FacebookManager::ShareLink(const std::string& shareLink, const std::string& shareTitle,
                                const std::string& shareDescription, const std::string& shareImage) {
    FacebookSdk::Current()->ShareLink(shareLink, shareTitle, shareDescription, shareImage,
                                      Bind(&FacebookManager::HandleShare));
}

void FacebookManager::CustomRequest(const std::string& apiQuery) {
    FacebookSdk::Current()->GraphGet(apiQuery, Bind(&FacebookManager::HandleCustomRequest));
}

void FacebookManager::CallPay(const std::string& payProduct) {
    FacebookSdk::Current()->CanvasPay(payProduct, "purchaseitem", 1, Bind(&FacebookManager::HandlePay));
}

void FacebookManager::RetrieveProfilePhoto(const std::string& apiQuery, PhotoCallback callback) {
    photoCallback = std::move(callback);
    FacebookSdk::Current()->GraphGet(apiQuery, Bind(&FacebookManager::HandlePhoto));
}

void FacebookManager::HandleSignIn(const FacebookResult* result) {
    CallWithToken(OnSignInResult, "OnSignInResult", result, "ok");
}

void FacebookManager::HandleTokenRefresh(const FacebookResult* result) {
    CallWithToken(OnRefreshCurrentAccessToken, "OnRefreshCurrentAccessToken", result, nullptr);
}

void FacebookManager::HandlePublishLogin(const FacebookResult* result) {
    // No result reads as an error rather than a missing object.
    if (result == nullptr) {
        services::CallLua(OnFBLoginForPublishResult, "OnFBLoginForPublishResult", std::string("error"),
                          std::string(), false);
        return;
    }
    services::CallLua(OnFBLoginForPublishResult, "OnFBLoginForPublishResult", result->error,
                      result->rawResult, result->cancelled);
}

void FacebookManager::HandleAppLink(const FacebookResult* result) {
    if (result == nullptr) return;
    services::CallLua(OnAppLinkResult, "OnAppLinkResult", result->error, result->url, result->targetUrl,
                      result->cancelled);
}

void FacebookManager::HandleAppRequest(const FacebookResult* result) {
    if (result == nullptr) return;
    services::CallLua(OnAppRequestResult, "OnAppRequestResult", result->error, result->requestId,
                      result->cancelled);
}

void FacebookManager::HandleShare(const FacebookResult* result) {
    if (result == nullptr) return;
    services::CallLua(OnShareResult, "OnShareResult", result->error, result->postId, result->cancelled);
}

void FacebookManager::HandleCustomRequest(const FacebookResult* result) {
    // No result reads as an error rather than a missing object.
    if (result == nullptr) {
        services::CallLua(OnCustomRequestResult, "OnCustomRequestResult", std::string("error"), std::string(),
                          false);
        return;
    }
    services::CallLua(OnCustomRequestResult, "OnCustomRequestResult", result->error, result->rawResult,
                      result->cancelled);
}

void FacebookManager::HandlePay(const FacebookResult* result) {
    if (result == nullptr) return;
    services::CallLua(OnPayResult, "OnPayResult", result->error, result->errorCode, result->cancelled);
}

void FacebookManager::HandlePhoto(const FacebookResult* result) {
    if (result != nullptr && result->error.empty() && result->texture)
        services::CallAction(photoCallback, "Profile photo callback", true,
                             services::SpriteOfWholeTexture(result->texture));
    else
        services::CallAction(photoCallback, "Profile photo callback", false, engine::SpritePtr());
}

}  // namespace DravikGame
