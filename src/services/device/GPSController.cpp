#include "services/device/GPSController.h"

#include <sstream>

#include "engine/sdk/LocationService.h"

using engine::sdk::LocationService;
using engine::sdk::LocationServiceStatus;

GPSController::GPSController() {
    RegisterRoutine("StartGPS", [this] { return LocationRoutine(); });
}

std::string GPSController::LocationText() {
    const auto data = LocationService::Current()->lastData();
    std::ostringstream text;
    text.precision(15);
    text << "N:" << data.latitude << " E:" << data.longitude << " Time:" << data.timestamp;
    return text.str();
}

void GPSController::StartGPS() {
    StartCoroutine(LocationRoutine());
}

void GPSController::RefreshGPS() {
    gps_info = LocationText();
    ++flash_num;
}

void GPSController::StopGPS() {
    LocationService::Current()->Stop();
}

engine::Routine GPSController::LocationRoutine() {
    auto location = LocationService::Current();
    if (!location->isEnabledByUser()) {
        gps_info = "isEnabledByUser value is:False Please turn on the GPS";
        co_return;
    }
    location->Start();
    int maxWait = 20;
    while (location->status() == LocationServiceStatus::Initializing && maxWait > 0) {
        co_yield engine::WaitForSeconds{1.0f};
        --maxWait;
    }
    if (maxWait < 1) {
        gps_info = "Init GPS service time out";
        co_return;
    }
    if (location->status() == LocationServiceStatus::Failed) {
        gps_info = "Unable to determine device location";
        co_return;
    }
    gps_info = LocationText();
    co_yield engine::WaitForSeconds{100.0f};
}
