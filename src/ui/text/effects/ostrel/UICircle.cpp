/*
 * Draws a filled disc as a fan of quads around the local origin. LateUpdate marks the mesh dirty
 * when the rectangle's size changes, as set_segments does for a new count, and OnPopulateMesh then
 * builds all of it again.
 */
#include "ui/text/effects/ostrel/UICircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/RectTransform.h"
#include "engine/ui/mesh/VertexHelper.h"

namespace Ostrel::Framework {

void UICircle::set_segments(int value) {
    if (value == _segments) return;
    _segments = value;
    SetVerticesDirty();
}

void UICircle::LateUpdate() {
    const engine::RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const engine::Rect r = rt->rect();
    if (r.size() == lastSize_) return;
    lastSize_ = r.size();
    // The inner max keeps the upper bound from dropping below 0, since std::clamp requires ordered
    // bounds.
    thickness = std::clamp(thickness, 0.0f, std::max(r.width / 2.0f, 0.0f));
    SetVerticesDirty();
}

void UICircle::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::RectTransform* rt = rectTransform();
    if (rt == nullptr || _segments < 1) return;
    const engine::Rect r = rt->rect();
    // Negative for a positive pivot: width 100 and pivot 0.5 give -50, so the rim starts on the
    // left.
    const float radius = -(rt->pivot().x * r.width);
    const engine::Color32 c = engine::ToColor32(color());
    const auto vertex = [&](engine::Vector2 p) {
        engine::UIVertex v = engine::UIVertex::simpleVert();
        v.position = engine::Vector3(p.x, p.y, 0.0f);
        v.color = c;
        // At width 100, x from -50 to 50 maps to 0 to 1; a zero side uses the middle instead of
        // dividing by zero.
        v.uv0 = {r.width != 0.0f ? p.x / r.width + 0.5f : 0.5f,
                 r.height != 0.0f ? p.y / r.height + 0.5f : 0.5f};
        return v;
    };
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(_segments);
    engine::Vector2 previous{0.0f, 0.0f};
    // One pass more than there are segments: the first has no previous rim point, so its quad has
    // no area, and the last closes the circle.
    for (int i = 0; i <= _segments; ++i) {
        const float a = step * static_cast<float>(i);
        const engine::Vector2 rim{radius * std::cos(a), radius * std::sin(a)};
        // Both last corners sit at the centre, so the quad covers a single triangle.
        const engine::UIVertex quad[4] = {vertex(previous), vertex(rim), vertex({0.0f, 0.0f}),
                                          vertex({0.0f, 0.0f})};
        vh.AddUIVertexQuad(quad);
        previous = rim;
    }
}

}  // namespace Ostrel::Framework
