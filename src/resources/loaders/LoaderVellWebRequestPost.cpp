#include "resources/loaders/LoaderVellWebRequestPost.h"

#include <string>

#include "engine/web/WWWForm.h"
#include "engine/web/WebRequest.h"

namespace App {

std::any LoaderVellWebRequestPost::InterpreteData(std::int32_t) {
    if (!webRequest || !webRequest->downloadHandler()) return {};
    return webRequest->downloadHandler()->data();
}

void LoaderVellWebRequestPost::Clear() {
    m_state = LoaderSate::none;
    StopRoutine();
}

void LoaderVellWebRequestPost::FixedUpdate() {
    if (webRequest) ReadTransfer(*webRequest);
}

std::int32_t LoaderVellWebRequestPost::Load(const std::string& newPath, const std::any& params) {
    return LoadWithRoutine(newPath, params);
}

engine::Routine LoaderVellWebRequestPost::Run() {
    if (webRequest) webRequest->Dispose();
    if (!requestParams.has_value()) {
        webRequest = engine::WebRequest::Post(path, std::string_view());
    } else if (const auto* text = std::any_cast<std::string>(&requestParams)) {
        webRequest = engine::WebRequest::Post(path, *text);
    } else if (const auto* form = std::any_cast<engine::WWWForm>(&requestParams)) {
        webRequest = engine::WebRequest::Post(path, *form);
    } else {
        Fail("An HTTP POST takes a text or a form as its request parameters");
        return BaseLoader::Run();
    }
    webRequest->SendWebRequest();
    return AwaitTransfer(webRequest);
}

}  // namespace App
