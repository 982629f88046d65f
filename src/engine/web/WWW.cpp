#include "engine/web/WWW.h"

namespace engine {

WWW::WWW(Token, std::string url, std::string method)
    : WebTransfer(std::move(url), std::move(method), std::make_shared<DownloadHandler>()) {}

WWW::Ptr WWW::Create(std::string url) {
    auto www = std::make_shared<WWW>(Token{}, std::move(url), "GET");
    www->Start();
    return www;
}

WWW::Ptr WWW::Create(std::string url, const WWWForm& form) {
    auto www = std::make_shared<WWW>(Token{}, std::move(url), "POST");
    www->SetForm(form);
    www->Start();
    return www;
}

const std::vector<std::uint8_t>& WWW::bytes() const {
    static const std::vector<std::uint8_t> kNone;
    return handler() ? handler()->data() : kNone;
}

std::string WWW::text() const {
    const auto& b = bytes();
    return std::string(b.begin(), b.end());
}

Texture2DPtr WWW::texture() const {
    return Texture2D::FromPNG(bytes());
}

std::string WWW::HttpErrorText(long status) const {
    return StatusText(status);
}

}  // namespace engine
