/*
 * Makes a recording opener the default, so opened addresses are kept as records.
 */
#include "engine/sdk/device/UrlOpener.h"

#include "engine/sdk/device/RecordingUrlOpener.h"

namespace engine::sdk {
namespace {}  // namespace

std::shared_ptr<UrlOpener> UrlOpener::MakeDefault() {
    return std::make_shared<RecordingUrlOpener>();
}

}  // namespace engine::sdk
