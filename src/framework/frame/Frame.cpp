/*
 * Turns frame time into time-out calls by gathering whole milliseconds until the interval is
 * reached.
 */
#include "framework/frame/Frame.h"

#include "engine/time/Time.h"

namespace Ostrel::Framework {

void Frame::M_update() {
    if (deltaTime <= 0) return;
    deltaTimeLeft += static_cast<int>(engine::Time::deltaTime() * 1000.0f);
    if (deltaTimeLeft >= deltaTime) {
        // With an interval of 100, 90 gathered plus a 16 ms frame gives 106, so 6 stays for the
        // next round.
        deltaTimeLeft -= deltaTime;
        M_onTimeOutHandler();
    }
}

}  // namespace Ostrel::Framework
