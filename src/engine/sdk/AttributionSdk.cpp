/*
 * Supplies the behaviour of a device without attribution: both calls discard their input, so
 * callers need no check first.
 */
#include "engine/sdk/AttributionSdk.h"

#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {
namespace {

class NoAttributionSdk : public AttributionSdk {
public:
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void SetCustomerUserId(const std::string&) override {}
};

SdkSlot<AttributionSdk>& Slot() {
    // Built on the first call, so it does not depend on the initialisation order of other statics.
    static SdkSlot<AttributionSdk> slot([] { return std::make_shared<NoAttributionSdk>(); });
    return slot;
}

}  // namespace

std::shared_ptr<AttributionSdk> AttributionSdk::Current() {
    return Slot().Get();
}

void AttributionSdk::Install(std::shared_ptr<AttributionSdk> sdk) {
    Slot().Set(std::move(sdk));
}

}  // namespace engine::sdk
