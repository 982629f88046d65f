#pragma once
// The engine's legacy web fetch: starts as soon as it is made (a GET, or a POST of a form), then
// offers bytes, text, progress, error() and isDone. HTTP errors read "404 Not Found"; transport
// errors use the same texts as WebRequest. file:// addresses are read from disk.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/web/WebTransfer.h"

namespace engine {

class WWW : public WebTransfer {
public:
    using Ptr = std::shared_ptr<WWW>;

    static Ptr Create(std::string url);
    static Ptr Create(std::string url, const WWWForm& form);

    // The body received so far (empty after Dispose()).
    const std::vector<std::uint8_t>& bytes() const;
    std::string text() const;
    std::uint64_t bytesDownloaded() const { return downloadedBytes(); }
    // A new readable texture decoded from the body (PNG), or null.
    Texture2DPtr texture() const;

protected:
    std::string HttpErrorText(long status) const override;

private:
    struct Token {};

public:
    WWW(Token, std::string url, std::string method);
};

}  // namespace engine
