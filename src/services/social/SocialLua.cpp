/*
 * Exposes the Facebook bridge and the share button to Lua under an empty namespace name. Scripts
 * store a function in a callback property, then call a method, and the answer arrives through that
 * property. RetrieveProfilePhoto is the exception, as it takes its callback as an argument.
 */
#include "services/social/SocialLua.h"

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaFunction.h"
#include "services/social/FacebookManager.h"
#include "services/social/FacebookShareButton.h"

void RegisterSocialLua(brevin::State& state) {
    // Sprite is the engine graphics area's, bound before.

    using DravikGame::FacebookManager;
    // The strings are the names scripts use, so renaming a C++ member needs only the pointer
    // beside it changed, while changing a string breaks the scripts that use it.
    // LastResponseTexture and photoCallback are not bound here.
    brevin::Class<FacebookManager, DravikGame::Manager>(state, "", "FacebookManager")
        .Method("Init", &FacebookManager::Init)
        .Method("SignIn", &FacebookManager::SignIn)
        .Method("SignOut", &FacebookManager::SignOut)
        .Method("CallFBLoginForPublish", &FacebookManager::CallFBLoginForPublish)
        .Method("RefreshCurrentAccessToken", &FacebookManager::RefreshCurrentAccessToken)
        .Method("GetAppLink", &FacebookManager::GetAppLink)
        .Method("FetchDeferredAppLinkData", &FacebookManager::FetchDeferredAppLinkData)
        .Method("AppRequest", &FacebookManager::AppRequest)
        .Method("LogAppEvent", &FacebookManager::LogAppEvent)
        .Method("ShareLink", &FacebookManager::ShareLink)
        .Method("CustomRequest", &FacebookManager::CustomRequest)
        .Method("CallPay", &FacebookManager::CallPay)
        .Method("RetrieveProfilePhoto", &FacebookManager::RetrieveProfilePhoto)
        .Property("OnInit", &FacebookManager::OnInit)
        .Property("OnHide", &FacebookManager::OnHide)
        .Property("OnAppLinkResult", &FacebookManager::OnAppLinkResult)
        .Property("OnRefreshCurrentAccessToken", &FacebookManager::OnRefreshCurrentAccessToken)
        .Property("OnAppRequestResult", &FacebookManager::OnAppRequestResult)
        .Property("OnShareResult", &FacebookManager::OnShareResult)
        .Property("OnCustomRequestResult", &FacebookManager::OnCustomRequestResult)
        .Property("OnPayResult", &FacebookManager::OnPayResult)
        .Property("OnSignInResult", &FacebookManager::OnSignInResult)
        .Property("OnSignIOutResult", &FacebookManager::OnSignIOutResult)
        .Property("OnFBLoginForPublishResult", &FacebookManager::OnFBLoginForPublishResult);

    // Share is private and unbound, so scripts reach the capture only through OnShareButton and
    // its file name check.
    brevin::Class<FacebookShareButton, engine::Behaviour>(state, "", "FacebookShareButton")
        .Method("_OnButtonClick", &FacebookShareButton::_OnButtonClick)
        .Method("OnShareButton", &FacebookShareButton::OnShareButton)
        .Method("OnFacebookShareNativeCallback", &FacebookShareButton::OnFacebookShareNativeCallback)
        .Property("OnShareCallback", &FacebookShareButton::OnShareCallback);
}
