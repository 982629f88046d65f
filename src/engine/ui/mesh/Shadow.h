#pragma once
// The UI's shadow effect: a copy of the graphic's vertices drawn behind them,
// moved by the effect distance and tinted with the effect colour.
//
// ApplyShadow(stream, colour, start, end, x, y) is the shadow step the outline
// effects repeat: it appends the vertices [start, end) to the stream again and
// turns the earlier copy into the shadow (moved by (x, y), coloured, with the
// colour's alpha times the vertex's own alpha / 255 in whole numbers when
// m_UseGraphicAlpha is set). The copies drawn first end up behind.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/mesh/BaseMeshEffect.h"
#include "engine/ui/mesh/UIVertex.h"

namespace engine {

class Shadow : public BaseMeshEffect {
public:
    Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 m_EffectDistance{1.0f, -1.0f};
    bool m_UseGraphicAlpha = true;

    Color effectColor() const { return m_EffectColor; }
    void set_effectColor(Color c);
    Vector2 effectDistance() const { return m_EffectDistance; }
    // Each axis is limited to +-600, as the engine does.
    void set_effectDistance(Vector2 d);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void set_useGraphicAlpha(bool on);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    void ApplyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const;
    void SetDirty();
};

}  // namespace engine
