#pragma once
// The parameter of a listener event: one value of any type. Listeners of one
// dispatch share the same parameter object.

#include <any>

namespace Ostrel::Framework {

class EventParam {
public:
    EventParam() = default;
    explicit EventParam(std::any _value) : value(std::move(_value)) {}

    std::any value;
};

}  // namespace Ostrel::Framework
