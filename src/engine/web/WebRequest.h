#pragma once
// An HTTP request in the engine's usual shape: made by one of the factories, started with
// SendWebRequest(), waited for as an asynchronous operation, then read through its result,
// responseCode, error and download handler. Redirects are followed within http and https only,
// TLS certificates and host names are verified, and file:// addresses are read from disk.
//
//   auto request = engine::WebRequest::Get(url);
//   request->SendWebRequest();            // a routine then waits for *request
//   if (request->isNetworkError() || request->isHttpError()) use(request->error());
//   else use(request->downloadHandler()->data());

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Texture2D.h"
#include "engine/web/DownloadHandler.h"
#include "engine/web/WebTransfer.h"

namespace engine {

class WebRequest : public WebTransfer {
public:
    using Ptr = std::shared_ptr<WebRequest>;

    static Ptr Get(std::string url);
    // GET whose body becomes a texture (PNG or JPEG); a non-readable one keeps its pixels graphics-side.
    static Ptr GetTexture(std::string url, bool nonReadable = false);
    // POST of a text, URL-encoded, as "application/x-www-form-urlencoded" (an empty text sends an
    // empty body).
    static Ptr Post(std::string url, std::string_view postData);
    // POST of a form: URL-encoded without files, "multipart/form-data" with files.
    static Ptr Post(std::string url, const WWWForm& form);

    // Starts the request; returns it, the operation to wait for. Sending twice is an error.
    Ptr SendWebRequest();

    // The handler of the body; null after Dispose().
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return handler(); }
    // The texture of a texture request once it is done; null otherwise.
    Texture2DPtr texture() const;

protected:
    // "HTTP/1.1 404 Not Found".
    std::string HttpErrorText(long status) const override;

private:
    struct Token {};

public:
    WebRequest(Token, std::string url, std::string method, std::shared_ptr<DownloadHandler> handler)
        : WebTransfer(std::move(url), std::move(method), std::move(handler)) {}
};

}  // namespace engine
