#pragma once
// Port of the platform's URL opener behind Application::OpenURL. The default
// is a RecordingUrlOpener: a headless player has no browser, so it keeps the
// addresses in order. Main thread.

#include <memory>
#include <string>

namespace engine::sdk {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;

    static std::shared_ptr<UrlOpener> Current();
    static void Install(std::shared_ptr<UrlOpener> opener);  // null: a fresh recording default
};

}  // namespace engine::sdk
