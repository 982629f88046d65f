#pragma once
// A frame object: something the frame driver steps once per frame while it is
// active, and drops once it is no longer alive.

#include <string>

namespace Ostrel::Framework {

class IFrame {
public:
    virtual ~IFrame() = default;

    virtual const std::string& FrameName() const = 0;
    virtual bool UpdateActive() const = 0;
    virtual bool UpdateAlive() const = 0;
    virtual void M_update() = 0;
    virtual int FrameID() const = 0;
};

}  // namespace Ostrel::Framework
