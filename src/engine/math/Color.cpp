/*
 * Blends two colours linearly, alpha included; a NaN t passes the clamp unchanged.
 */
#include "engine/math/Color.h"

namespace engine {

Color Color::Lerp(Color x, Color y, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace engine
