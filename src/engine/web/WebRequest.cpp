/*
 * Builds ready-to-send requests by pairing an address and a method with a download handler, and
 * with a body for POST; the transfer itself is the work of the base class.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/DownloadHandlerTexture.h"

namespace engine {

// The constructor is public for make_shared, while the private Token keeps outside code from
// naming its first argument.
WebRequest::Ptr WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, std::move(url), "GET", std::make_shared<DownloadHandler>());
}

WebRequest::Ptr WebRequest::GetTexture(std::string url, bool nonReadable) {
    return std::make_shared<WebRequest>(Token{}, std::move(url), "GET",
                                        std::make_shared<DownloadHandlerTexture>(!nonReadable));
}

WebRequest::Ptr WebRequest::Post(std::string url, std::string_view postData) {
    auto request =
        std::make_shared<WebRequest>(Token{}, std::move(url), "POST", std::make_shared<DownloadHandler>());
    // Escaped here because SetBody keeps the text as given.
    request->SetBody(WWWForm::Escape(postData), "application/x-www-form-urlencoded");
    return request;
}

WebRequest::Ptr WebRequest::Post(std::string url, const WWWForm& form) {
    auto request =
        std::make_shared<WebRequest>(Token{}, std::move(url), "POST", std::make_shared<DownloadHandler>());
    request->SetForm(form);
    return request;
}

WebRequest::Ptr WebRequest::SendWebRequest() {
    Start();
    // Needs a request owned by a shared_ptr, as the factories make it.
    return std::static_pointer_cast<WebRequest>(shared_from_this());
}

Texture2DPtr WebRequest::texture() const {
    // The cast gives null for another kind of handler and for the null one left by Dispose().
    const auto* handler = dynamic_cast<const DownloadHandlerTexture*>(downloadHandler().get());
    return handler ? handler->texture() : nullptr;
}

std::string WebRequest::HttpErrorText(long status) const {
    return "HTTP/1.1 " + StatusText(status);
}

}  // namespace engine
