#include "engine/math/Rect.h"

namespace engine {

bool Rect::Contains(Vector2 p) const {
    // Negative sizes describe the same area from the other corner.
    float x0 = width < 0.0f ? x + width : x;
    float y0 = height < 0.0f ? y + height : y;
    float x1 = width < 0.0f ? x : x + width;
    float y1 = height < 0.0f ? y : y + height;
    return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
}

}  // namespace engine
