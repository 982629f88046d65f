/*
 * Calls ApplyShadow once per sample point on the stream that ModifiedShadow::ModifyMesh passes in,
 * each call working on the n entries after the previous range. The setters enforce their minimums
 * and ask the graphic for a rebuild.
 */
#include "ui/text/effects/CircleOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/graphics/Graphic.h"

void CircleOutline::set_circleCount(int value) {
    m_circleCount = std::max(value, 1);
    if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void CircleOutline::set_firstSample(int value) {
    m_firstSample = std::max(value, 2);
    if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void CircleOutline::set_sampleIncrement(int value) {
    m_sampleIncrement = std::max(value, 1);
    if (engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void CircleOutline::ModifyVertices(std::vector<engine::UIVertex>& verts) {
    // The count is checked again because the public member can be written past its setter, and 0
    // would divide by zero below.
    if (!IsActive() || m_circleCount < 1) return;
    const int n = static_cast<int>(verts.size());
    const engine::Color32 c = engine::ToColor32(m_EffectColor);
    // Radii grow evenly up to the full distance: 3 with two circles gives 1.5 and 3.
    const float stepX = m_EffectDistance.x / static_cast<float>(m_circleCount);
    const float stepY = m_EffectDistance.y / static_cast<float>(m_circleCount);
    int samples = m_firstSample;
    int start = 0;
    for (int circle = 1; circle <= m_circleCount; ++circle) {
        const float rx = stepX * static_cast<float>(circle), ry = stepY * static_cast<float>(circle);
        const float angleStep = 2.0f * std::numbers::pi_v<float> / static_cast<float>(samples);
        // With 4 samples the step is 90 degrees, so circle 1 starts at 45; circle 2 starts at 0.
        float angle = static_cast<float>(circle % 2) * angleStep * 0.5f;
        for (int i = 0; i < samples; ++i) {
            ApplyShadow(verts, c, start, start + n, rx * std::cos(angle), ry * std::sin(angle));
            start += n;
            angle += angleStep;
        }
        samples += m_sampleIncrement;
    }
}
