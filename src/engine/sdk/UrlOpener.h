#pragma once
// Port of the platform's URL opener behind Application::OpenURL. The default
// is a RecordingUrlOpener: a headless player has no browser, so it keeps the
// addresses in order. Main thread.

#include <memory>
#include <string>
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {

class UrlOpener : public SdkPort<UrlOpener> {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<UrlOpener> MakeDefault();
};

}  // namespace engine::sdk
