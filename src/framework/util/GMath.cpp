/*
 * Checks the bounds, then draws from the shared RandomSource, so an installed Seeded generator
 * governs these draws too.
 */
#include "framework/util/GMath.h"

#include <stdexcept>
#include <string>

#include "framework/util/RandomSource.h"

namespace Ostrel::Framework {

int GMath::M_random(int min, int max) {
    if (min > max)
        throw std::invalid_argument("GMath.M_random: min " + std::to_string(min) + " is above max " +
                                    std::to_string(max));
    // Equal bounds give that value.
    return RandomSource::Between(min, max);
}

}  // namespace Ostrel::Framework
