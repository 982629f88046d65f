#pragma once
// The location service stand-in: the test sets the switch, the status and the
// last location; Start and Stop are recorded.

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/device/LocationService.h"

namespace engine::sdk {

class RecordingLocationService : public LocationService, public CallRecorder {
public:
    bool enabled = true;
    LocationServiceStatus state = LocationServiceStatus::Stopped;
    // The status Start switches to.
    LocationServiceStatus afterStart = LocationServiceStatus::Initializing;
    LocationInfo data;

    bool isEnabledByUser() override { return enabled; }
    void Start() override {
        Record("Start");
        state = afterStart;
    }
    void Stop() override {
        Record("Stop");
        state = LocationServiceStatus::Stopped;
    }
    LocationServiceStatus status() override { return state; }
    LocationInfo lastData() override { return data; }
};

}  // namespace engine::sdk
