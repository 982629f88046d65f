#pragma once
// The base of frame objects: an id (from a process-wide counter that starts
// at 1000 and never reuses a value), a name, the active and alive flags the
// frame driver reads, and an optional interval in milliseconds at which the
// object calls its own time-out handler. Subclasses set the fields directly.

#include <string>

#include "framework/frame/IFrame.h"

namespace Ostrel::Framework {

class Frame : public IFrame {
public:
    // The id the next frame object receives.
    static inline int FrameStartID = 1000;

    Frame() : frameId(FrameStartID++) {}

    const std::string& FrameName() const override { return frame_name; }
    bool UpdateActive() const override { return update_active; }
    bool UpdateAlive() const override { return update_alive; }
    int FrameID() const override { return frameId; }

    // Called when the interval has passed; does nothing here.
    virtual void M_onTimeOutHandler() {}
    // Gathers the frame time (whole milliseconds, truncated) and calls the
    // time-out handler once the interval is reached, at most once per frame;
    // the remainder carries over. An interval of 0 or less does nothing.
    void M_update() override;

protected:
    int frameId;
    bool update_active = false;
    bool update_alive = true;
    std::string frame_name;
    int deltaTime = 0;
    int deltaTimeLeft = 0;
};

}  // namespace Ostrel::Framework
