#include "services/device/GPSController.h"

#include <sstream>

#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/sdk/device/LocationService.h"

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

void GPSController::OnGUI() {
    engine::GUIStyle label;
    label.fontSize = 28;
    engine::GUI::Label(engine::Rect(20, 20, 600, 48), gps_info, label);
    engine::GUI::Label(engine::Rect(20, 50, 600, 48), std::to_string(flash_num), label);
    engine::GUIStyle button;
    button.fontSize = 50;
    const float left = static_cast<float>(engine::Screen::width() / 2 - 110);
    if (engine::GUI::Button(engine::Rect(left, 200, 220, 85), "GPS定位", button)) StartGPS();
    if (engine::GUI::Button(engine::Rect(left, 500, 220, 85), "刷新GPS", button)) RefreshGPS();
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
