#pragma once
// A command event: a 16-bit command and a payload of any type.

#include <any>
#include <cstdint>

namespace Ostrel::Framework {

class EventObject {
public:
    EventObject() = default;
    explicit EventObject(std::uint16_t _cmd) : eventCmd(_cmd) {}
    EventObject(std::uint16_t _cmd, std::any _data) : eventCmd(_cmd), eventData(std::move(_data)) {}

    std::uint16_t EventCmd() const { return eventCmd; }
    void set_EventCmd(std::uint16_t value) { eventCmd = value; }
    const std::any& EventData() const { return eventData; }

private:
    std::uint16_t eventCmd = 0;
    std::any eventData;
};

}  // namespace Ostrel::Framework
