/*
 * Keeps the device facts in one process-wide state, built on first use and replaced whole by
 * ResetToDefaults.
 */
#include "engine/app/SystemInfo.h"

namespace engine {

namespace {

struct DeviceState {
    // A constant, so every run reports the same identifier until SetDeviceUniqueIdentifier is
    // called.
    std::string uniqueId = "d2a7f0c4e91b4b6a8c3e5f7a9b1d3c5e";
    std::string model = "Dravik Headless";
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

}  // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
    return State().uniqueId;
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string id) {
    State().uniqueId = std::move(id);
}
const std::string& SystemInfo::deviceModel() {
    return State().model;
}
void SystemInfo::SetDeviceModel(std::string model) {
    State().model = std::move(model);
}
void SystemInfo::ResetToDefaults() {
    State() = DeviceState{};
}

}  // namespace engine
