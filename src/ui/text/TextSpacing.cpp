/*
 * Walks the triangle stream, six entries per glyph, to find each glyph's index, and writes the
 * moved corners to the mesh's own four vertices per glyph.
 */
#include "ui/text/TextSpacing.h"

#include <vector>

#include "engine/ui/mesh/VertexHelper.h"

void TextSpacing::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    Space(vh, _textSpacing);
}

void TextSpacing::Space(engine::VertexHelper& vh, float spacing) {
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The first six entries are the glyph that stays put.
    if (stream.size() < 7) return;
    const int count = vh.currentVertCount();
    for (std::size_t i = 6; i < stream.size(); ++i) {
        // Entry 13 is glyph 2, corner 1: it moves by twice the spacing and lands in vertex 9.
        const int g = static_cast<int>(i / 6);
        engine::UIVertex v = stream[i];
        v.position.x += spacing * static_cast<float>(g);
        stream[i] = v;
        const int corner = static_cast<int>(i % 6);
        // Entries 3 and 5 repeat corners 2 and 0: they live in the stream only.
        const int index = corner < 3 ? 4 * g + corner : corner == 4 ? 4 * g + 3 : -1;
        if (index >= 0 && index < count) vh.SetUIVertex(v, index);
    }
}
