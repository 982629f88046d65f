/*
 * Makes two passes over the stream, because the lowest and highest y must be known before a vertex
 * can be placed between them.
 */
#include "ui/text/effects/ostrel/Gradient.h"

#include <algorithm>
#include <vector>

#include "engine/ui/mesh/VertexHelper.h"

namespace Ostrel::Framework {

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    float minY = stream[0].position.y, maxY = minY;
    for (const auto& v : stream) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const float h = maxY - minY;
    // With y from -10 to 30, a vertex at 0 gets 0.25, a quarter of the way to topColor.
    for (auto& v : stream) v.color = engine::Lerp(bottomColor, topColor, (v.position.y - minY) / h);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Ostrel::Framework
