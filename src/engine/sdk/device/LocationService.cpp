/*
 * Supplies the default location service: the user has location disabled, starting changes nothing,
 * the status stays Stopped and the last data is a zeroed LocationInfo.
 */
#include "engine/sdk/device/LocationService.h"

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

}  // namespace

std::shared_ptr<LocationService> LocationService::MakeDefault() {
    return std::make_shared<LocationOffService>();
}

}  // namespace engine::sdk
