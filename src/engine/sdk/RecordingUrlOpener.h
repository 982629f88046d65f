#pragma once
// The URL opener that keeps every address it is asked to open.

#include <string>
#include <vector>

#include "engine/sdk/CallRecorder.h"
#include "engine/sdk/UrlOpener.h"

namespace engine::sdk {

class RecordingUrlOpener : public UrlOpener, public CallRecorder {
public:
    void OpenURL(const std::string& url) override;
    std::vector<std::string> urls() const;
};

}  // namespace engine::sdk
