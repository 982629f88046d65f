/*
 * Moves now_ by positive steps only; a NaN step fails the comparison too.
 */
#include "engine/time/ManualClock.h"

namespace engine {

void ManualClock::Advance(double seconds) {
    if (seconds > 0.0) now_ += seconds;
}

}  // namespace engine
