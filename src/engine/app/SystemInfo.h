#pragma once
// Facts about the device; settings with defaults that tests and the player set.

#include <string>

namespace engine {

class SystemInfo {
public:
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    static void ResetToDefaults();
};

}  // namespace engine
