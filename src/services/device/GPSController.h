#pragma once
// Test page of the location service, drawn with the immediate-mode GUI in each
// GUI pass: two labels (gps_info, flash_num) and two buttons, "GPS定位" starting
// the location routine and "刷新GPS" showing the last location and counting
// refreshes. Main thread.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class GPSController : public engine::Behaviour {
public:
    GPSController();

    std::string gps_info;
    int flash_num = 1;

    // One GUI pass of the page.
    void OnGUI();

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
