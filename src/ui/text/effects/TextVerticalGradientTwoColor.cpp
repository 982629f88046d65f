/*
 * Picks each vertex's colour from its place within its group of six, not from its coordinates, so
 * the stream must keep the glyph corner order.
 */
#include "ui/text/effects/TextVerticalGradientTwoColor.h"

#include <vector>

#include "engine/ui/mesh/VertexHelper.h"

void TextVerticalGradientTwoColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const engine::Color32 top = engine::ToColor32(colorTop), bottom = engine::ToColor32(colorBottom);
    // Stream entries 0, 1 and 5 are top corners; 2, 3 and 4 bottom ones.
    static constexpr bool kTop[6] = {true, true, false, false, false, true};
    // Entries after the last full group keep their colour but stay in the mesh.
    for (std::size_t i = 0; i + 5 < stream.size(); i += 6)
        for (std::size_t k = 0; k < 6; ++k) stream[i + k].color = kTop[k] ? top : bottom;
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}
