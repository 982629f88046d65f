/*
 * Doubles the graphic's triangle stream so that a shifted, recoloured copy is drawn before the
 * original. ModifyMesh takes the stream out of the VertexHelper, lets ApplyShadow extend it and
 * writes it back. The setters store a value and mark the graphic dirty, so a later rebuild picks
 * it up.
 */
#include "engine/ui/mesh/Shadow.h"

#include <algorithm>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/mesh/VertexHelper.h"

namespace engine {

void Shadow::SetDirty() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::set_effectColor(Color c) {
    m_EffectColor = c;
    SetDirty();
}

void Shadow::set_effectDistance(Vector2 d) {
    d.x = std::clamp(d.x, -600.0f, 600.0f);
    d.y = std::clamp(d.y, -600.0f, 600.0f);
    // The comparison follows the clamp, so asking for 700 when 600 is stored triggers no rebuild.
    if (d == m_EffectDistance) return;
    m_EffectDistance = d;
    SetDirty();
}

void Shadow::set_useGraphicAlpha(bool on) {
    m_UseGraphicAlpha = on;
    SetDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x,
                         float y) const {
    const std::size_t needed = verts.size() + static_cast<std::size_t>(end - start);
    // Growing to at least double keeps repeated calls on one stream from reallocating each time.
    if (verts.capacity() < needed) verts.reserve(std::max(needed, verts.capacity() * 2));
    for (int i = start; i < end; ++i) {
        UIVertex vt = verts[static_cast<std::size_t>(i)];
        // The untouched vertex goes to the end and slot i becomes the shadow: of 6 vertices, 0 to
        // 5 turn into shadow and 6 to 11 are the originals.
        verts.push_back(vt);
        vt.position.x += x;
        vt.position.y += y;
        Color32 c = color;
        if (m_UseGraphicAlpha)
            c.a = static_cast<std::uint8_t>(c.a * verts[static_cast<std::size_t>(i)].color.a / 255);
        vt.color = c;
        verts[static_cast<std::size_t>(i)] = vt;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    ApplyShadow(verts, ToColor32(m_EffectColor), 0, static_cast<int>(verts.size()), m_EffectDistance.x,
                m_EffectDistance.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace engine
