#pragma once
// One vertex of a UI graphic's mesh: position, normal, tangent, 32-bit colour
// and two sets of texture coordinates. Plain value type.

#include <cstdint>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;

    // The vertex every graphic starts from (white, facing the camera).
    static UIVertex simpleVert() { return UIVertex{}; }
    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

// A 0..1 colour as bytes, rounded to nearest (NaN gives 0).
Color32 ToColor32(Color c);
// Channel by channel a + (b - a) x t, truncated to a byte; NaN gives 0, values
// outside 0..255 saturate. Lerp first clamps t to 0..1 (NaN stays NaN).
Color32 LerpUnclamped(Color32 a, Color32 b, float t);
Color32 Lerp(Color32 a, Color32 b, float t);

}  // namespace engine
