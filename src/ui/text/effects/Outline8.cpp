/*
 * Steps through a 3 by 3 grid of offsets, skipping the centre, and applies one shadow per offset
 * to the next n entries of the stream.
 */
#include "ui/text/effects/Outline8.h"

void Outline8::ModifyVertices(std::vector<engine::UIVertex>& verts) {
    if (!IsActive()) return;
    const int n = static_cast<int>(verts.size());
    const engine::Color32 c = engine::ToColor32(m_EffectColor);
    int start = 0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            if (x == 0 && y == 0) continue;
            ApplyShadow(verts, c, start, start + n, m_EffectDistance.x * static_cast<float>(x),
                        m_EffectDistance.y * static_cast<float>(y));
            start += n;
        }
    }
}
