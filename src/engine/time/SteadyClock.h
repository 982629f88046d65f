#pragma once
// The process's monotonic clock.

#include "engine/time/Clock.h"

namespace engine {

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

}  // namespace engine
