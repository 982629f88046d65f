/*
 * Recolours the vertex stream by position and rebuilds the mesh from it. Along turns a vertex's
 * place within a bounding box into the blend factor; the box spans either the whole stream or one
 * group at a time.
 */
#include "ui/text/effects/Gradient.h"

#include <algorithm>
#include <vector>

#include "engine/ui/mesh/VertexHelper.h"

namespace {

struct Bounds {
    float minX, maxX, minY, maxY;
    // Starts at a real vertex, since starting from zeros would pull the origin into the box.
    explicit Bounds(const engine::UIVertex& v)
        : minX(v.position.x), maxX(v.position.x), minY(v.position.y), maxY(v.position.y) {}
    void Add(const engine::UIVertex& v) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
};

float Along(GradientType type, const Bounds& b, float x, float y) {
    const float w = b.maxX - b.minX, h = b.maxY - b.minY;
    switch (type) {
        case GradientType::TopToDown:
            return (b.maxY - y) / h;
        case GradientType::DownToTop:
            return (y - b.minY) / h;
        case GradientType::LeftToRight:
            return (x - b.minX) / w;
        case GradientType::RightToLeft:
            return (b.maxX - x) / w;
        case GradientType::LeftSlope:
            // For a box 30 wide and 10 high, the top left corner gives 0, the top right 30 / 40 =
            // 0.75 and the bottom right 1.
            return ((b.maxY - y) + (x - b.minX)) / (w + h);
        case GradientType::RightSlope:
            return ((b.maxY - y) + (b.maxX - x)) / (w + h);
    }
    return 0.0f;
}

}  // namespace

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    const auto colour = [&](std::size_t from, std::size_t to, const Bounds& b) {
        for (std::size_t k = from; k < to; ++k) {
            engine::UIVertex& v = stream[k];
            v.color = engine::LerpUnclamped(OneColor, TwoColor,
                                            Along(m_GradientType, b, v.position.x, v.position.y));
        }
    };
    if (m_Whole == Whole::Whole) {
        Bounds b(stream[0]);
        for (const auto& v : stream) b.Add(v);
        colour(0, stream.size(), b);
    } else {
        // Also keeps the modulo below from dividing by zero.
        if (m_Everyword < 1) return;
        const auto group = static_cast<std::size_t>(m_Everyword);
        Bounds b(stream[0]);
        for (std::size_t i = 0; i < stream.size(); ++i) {
            b.Add(stream[i]);
            // A group is coloured only once its box is complete: with 6, entry 5 triggers entries
            // 0 to 5. Leftover entries short of a full group keep their colours.
            if ((i + 1) % group == 0) {
                colour(i + 1 - group, i + 1, b);
                // The next box starts afresh; the check avoids reading past the end.
                if (i + 1 < stream.size()) b = Bounds(stream[i + 1]);
            }
        }
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}
