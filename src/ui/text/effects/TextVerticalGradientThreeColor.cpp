/*
 * Rebuilds each glyph from its four corners plus two midpoints, tints these six vertices and emits
 * them as four triangles. The result goes to a separate list because it is twice as long as the
 * input.
 */
#include "ui/text/effects/TextVerticalGradientThreeColor.h"

#include <vector>

#include "engine/ui/mesh/VertexHelper.h"

namespace UI::Extension {

namespace {

engine::Color32 Multiply(engine::Color32 a, engine::Color32 b) {
    // The product is computed as int, so it cannot overflow a byte; 255 x 255 gives 254, so even
    // white darkens slightly.
    const auto m = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * y / 256); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

engine::UIVertex Middle(const engine::UIVertex& a, const engine::UIVertex& b) {
    // Copying `a` first gives a value to whatever is not averaged below.
    engine::UIVertex m = a;
    m.position = (a.position + b.position) * 0.5f;
    m.normal = (a.normal + b.normal) * 0.5f;
    m.tangent = (a.tangent + b.tangent) * 0.5f;
    m.uv0 = (a.uv0 + b.uv0) * 0.5f;
    m.uv1 = (a.uv1 + b.uv1) * 0.5f;
    m.color = engine::Lerp(a.color, b.color, 0.5f);
    return m;
}

}  // namespace

void TextVerticalGradientThreeColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const engine::Color32 top = engine::ToColor32(colorTop), centre = engine::ToColor32(colorCenter),
                          bottom = engine::ToColor32(colorBottom);
    // Takes the vertex by value, so the stream keeps the text's own colours.
    const auto tint = [this](engine::UIVertex v, engine::Color32 c) {
        v.color = MultiplyTextColor ? Multiply(c, v.color) : c;
        return v;
    };
    std::vector<engine::UIVertex> out;
    out.reserve(stream.size() * 2);
    // Comparing i + 5 avoids unsigned wraparound on an empty stream; an incomplete last group is
    // dropped.
    for (std::size_t i = 0; i + 5 < stream.size(); i += 6) {
        const engine::UIVertex& tl = stream[i];
        const engine::UIVertex& tr = stream[i + 1];
        const engine::UIVertex& br = stream[i + 2];
        // Entry 3 repeats the bottom right corner, so the bottom left one is entry 4.
        const engine::UIVertex& bl = stream[i + 4];
        const engine::UIVertex ml = tint(Middle(tl, bl), centre), mr = tint(Middle(tr, br), centre);
        const engine::UIVertex t0 = tint(tl, top), t1 = tint(tr, top);
        const engine::UIVertex b0 = tint(bl, bottom), b1 = tint(br, bottom);
        // Upper half, then lower half; both use the same ml and mr, so they meet without a gap.
        for (const engine::UIVertex& v : {t0, t1, mr, mr, ml, t0, ml, mr, b1, b1, b0, ml}) out.push_back(v);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(out);
}

}  // namespace UI::Extension
