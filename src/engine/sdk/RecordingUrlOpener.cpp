/*
 * Records each requested address as a call and rebuilds the address list from those records on
 * demand.
 */
#include "engine/sdk/RecordingUrlOpener.h"

namespace engine::sdk {

void RecordingUrlOpener::OpenURL(const std::string& url) {
    Record("OpenURL", {url});
}

std::vector<std::string> RecordingUrlOpener::urls() const {
    std::vector<std::string> found;
    // Relies on OpenURL recording the address as argument 0.
    for (const auto& c : CallsOf("OpenURL")) found.push_back(c.args.at(0));
    return found;
}

}  // namespace engine::sdk
