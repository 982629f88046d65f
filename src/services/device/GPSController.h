#pragma once
// Test page of the location service: the location routine fills gps_info; the
// refresh action shows the last location and counts refreshes. Main thread.
// The page's immediate-mode drawing (two labels and the two buttons that call
// StartGPS and RefreshGPS) waits for an immediate-mode GUI in the engine.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class GPSController : public engine::Behaviour {
public:
    GPSController();

    std::string gps_info;
    int flash_num = 1;

    // The "GPS定位" button: starts the location routine.
    void StartGPS();
    // The "刷新GPS" button.
    void RefreshGPS();
    void StopGPS();

    // "N:" + latitude + " E:" + longitude + " Time:" + timestamp.
    static std::string LocationText();

private:
    engine::Routine LocationRoutine();
};
