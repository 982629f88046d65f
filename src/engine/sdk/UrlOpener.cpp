/*
 * Keeps the current URL opener in one slot, with a recording opener as the default that Current
 * builds when nothing is installed.
 */
#include "engine/sdk/UrlOpener.h"

#include "engine/sdk/RecordingUrlOpener.h"
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {
namespace {

SdkSlot<UrlOpener>& Slot() {
    static SdkSlot<UrlOpener> slot([] { return std::make_shared<RecordingUrlOpener>(); });
    return slot;
}

}  // namespace

std::shared_ptr<UrlOpener> UrlOpener::Current() {
    return Slot().Get();
}

void UrlOpener::Install(std::shared_ptr<UrlOpener> opener) {
    Slot().Set(std::move(opener));
}

}  // namespace engine::sdk
