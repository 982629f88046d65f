#include "resources/loaders/LoaderVellWebRequestGet.h"

#include <string>

#include "engine/web/WebRequest.h"

namespace App {

std::any LoaderVellWebRequestGet::InterpreteData(std::int32_t) {
    if (!webRequest || !webRequest->downloadHandler()) return {};
    return webRequest->downloadHandler()->data();
}

void LoaderVellWebRequestGet::Clear() {
    m_state = LoaderSate::none;
    path.clear();
    StopRoutine();
    if (webRequest) webRequest->Dispose();
    webRequest.reset();
}

void LoaderVellWebRequestGet::FixedUpdate() {
    if (!webRequest) return;
    progress = webRequest->downloadProgress();
    downloadedBytes = static_cast<float>(webRequest->downloadedBytes());
}

std::int32_t LoaderVellWebRequestGet::Load(const std::string& newPath, const std::any& params) {
    return LoadWithRoutine(newPath, params);
}

engine::Routine LoaderVellWebRequestGet::Run() {
    if (webRequest) webRequest->Dispose();
    if (!requestParams.has_value()) {
        webRequest = engine::WebRequest::Get(path);
    } else if (const auto* text = std::any_cast<std::string>(&requestParams)) {
        webRequest = engine::WebRequest::Get(path + *text);
    } else {
        Fail("An HTTP GET takes no request parameters other than a text");
        co_return;
    }
    auto request = webRequest;
    request->SendWebRequest();
    co_yield request;
    if (!webRequest) co_return;
    if (webRequest->result() != engine::WebTransfer::Result::Success) {
        Fail(webRequest->error());
        co_return;
    }
    progress = webRequest->downloadProgress();
    downloadedBytes = static_cast<float>(webRequest->downloadedBytes());
    m_state = LoaderSate::load_done;
    progress = 1.0f;
}

}  // namespace App
