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
    if (webRequest) ReadTransfer(*webRequest);
}

std::int32_t LoaderVellWebRequestGet::Load(const std::string& newPath, const std::any& params) {
    return LoadWithRoutine(newPath, params);
}

engine::Routine LoaderVellWebRequestGet::Run() {
    if (webRequest) webRequest->Dispose();
    webRequest.reset();
    if (!requestParams.has_value()) {
        webRequest = engine::WebRequest::Get(path);
    } else if (const auto* text = std::any_cast<std::string>(&requestParams)) {
        webRequest = engine::WebRequest::Get(path + *text);
    } else {
        Fail("An HTTP GET takes no request parameters other than a text");
        return BaseLoader::Run();
    }
    webRequest->SendWebRequest();
    return AwaitTransfer(webRequest);
}

}  // namespace App
