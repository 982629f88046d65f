/*
 * Computes the Euclidean length over all four components, including w.
 */
#include "engine/math/Vector4.h"

#include <cmath>

namespace engine {

float Vector4::magnitude() const {
    return std::sqrt(x * x + y * y + z * z + w * w);
}

}  // namespace engine
