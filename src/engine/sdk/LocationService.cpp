/*
 * Supplies a location service that reports location as switched off and holds the current service
 * in one process-wide slot. Current reads the slot and Install writes it; the slot builds the
 * default on the first read that finds it empty.
 */
#include "engine/sdk/LocationService.h"

#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {
namespace {

class LocationOffService : public LocationService {
public:
    bool isEnabledByUser() override { return false; }
    void Start() override {}
    void Stop() override {}
    LocationServiceStatus status() override { return LocationServiceStatus::Stopped; }
    LocationInfo lastData() override { return {}; }
};

SdkSlot<LocationService>& Slot() {
    static SdkSlot<LocationService> slot([] { return std::make_shared<LocationOffService>(); });
    return slot;
}

}  // namespace

std::shared_ptr<LocationService> LocationService::Current() {
    return Slot().Get();
}

void LocationService::Install(std::shared_ptr<LocationService> service) {
    Slot().Set(std::move(service));
}

}  // namespace engine::sdk
