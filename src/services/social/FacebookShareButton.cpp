/*
 * Shares a screenshot in two stages: OnShareButton checks the file name and shrinks the button at
 * once, then the Share coroutine works over several frames until the picture can be handed to
 * AndroidAuxiliary. The share result comes back separately through OnFacebookShareNativeCallback,
 * which passes it to the Lua callback.
 */
#include "services/social/FacebookShareButton.h"

#include "engine/app/Application.h"
#include "engine/app/ScreenCapture.h"
#include "engine/core/Debug.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "engine/scene/Transform.h"
#include "frame/device/AndroidAuxiliary.h"
#include "services/ServiceCallbacks.h"

void FacebookShareButton::_OnButtonClick() {
    OnShareButton("image/*", "选择分享方式", "分享标题", "screenshot.png");
}

void FacebookShareButton::OnShareButton(const std::string& sType, const std::string& sSubject,
                                        const std::string& sTitle, const std::string& screenshotFileName) {
    // Separators of both kinds are refused: "shot.png" passes, "a/shot.png" and "a\shot.png" do
    // not.
    const bool plain =
        !screenshotFileName.empty() && screenshotFileName.find_first_of("/\\") == std::string::npos;
    const auto joined = engine::SafePath::Join(engine::Application::persistentDataPath(), screenshotFileName);
    if (!plain || !joined) {
        engine::Debug::LogError("FacebookShareButton: the screenshot must be a plain file name, not \"" +
                                screenshotFileName + "\"");
        return;
    }
    transform()->set_localScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    StartCoroutine(Share(sType, sSubject, sTitle, screenshotFileName, joined.path()));
}

// Takes its strings by value because the coroutine outlives the call that started it; references
// could dangle after the first co_yield.
engine::Routine FacebookShareButton::Share(std::string sType, std::string sSubject, std::string sTitle,
                                           std::string fileName, std::string path) {
    // A file left from an earlier share would end the wait below at once and send the old picture.
    if (engine::File::Exists(path)) engine::File::Delete(path);
    co_yield engine::WaitForEndOfFrame{};
    engine::ScreenCapture::CaptureScreenshot(fileName);
    while (!engine::File::Exists(path)) co_yield nullptr;
    AndroidAuxiliary::OnSharePhoto(sType, sSubject, sTitle, path);
}

void FacebookShareButton::OnFacebookShareNativeCallback(const std::string& result) {
    services::CallLua(OnShareCallback, "OnShareCallback", result);
}
