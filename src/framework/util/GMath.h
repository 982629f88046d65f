#pragma once

namespace Ostrel::Framework {

class GMath {
public:
    // A random int from `min` to `max`, both included; `min` above `max`
    // throws std::invalid_argument.
    static int M_random(int min, int max);
};

}  // namespace Ostrel::Framework
