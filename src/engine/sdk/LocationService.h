#pragma once
// Port of the device's location service. The default is a device whose user
// has location switched off. Main thread.

#include <memory>
#include "engine/sdk/SdkSlot.h"

namespace engine::sdk {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

struct LocationInfo {
    float latitude = 0.0f;
    float longitude = 0.0f;
    double timestamp = 0.0;  // seconds since 1970
};

class LocationService : public SdkPort<LocationService> {
public:
    virtual ~LocationService() = default;
    virtual bool isEnabledByUser() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationServiceStatus status() = 0;
    virtual LocationInfo lastData() = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<LocationService> MakeDefault();
};

}  // namespace engine::sdk
