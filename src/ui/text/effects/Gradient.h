#pragma once
// A colour gradient over a graphic's vertices, from OneColor (t = 0) to
// TwoColor (t = 1) in one of six directions, either per group of m_Everyword
// stream vertices (6: per glyph) or over the whole graphic. Each vertex's own
// colour is replaced. A group (or graphic) without height or width has t = 0/0:
// its colour bytes come out 0.

#include "engine/math/Vector2.h"
#include "engine/ui/mesh/BaseMeshEffect.h"
#include "engine/ui/mesh/UIVertex.h"

enum class Whole { Every = 0, Whole = 1 };
enum class GradientType {
    TopToDown = 0,
    DownToTop = 1,
    LeftToRight = 2,
    RightToLeft = 3,
    LeftSlope = 4,
    RightSlope = 5
};

class Gradient : public engine::BaseMeshEffect {
public:
    engine::Color32 OneColor{255, 255, 255, 255};
    engine::Color32 TwoColor{0, 0, 0, 255};
    Whole m_Whole = Whole::Every;
    GradientType m_GradientType = GradientType::TopToDown;
    // A count below 1 leaves the mesh as it is.
    int m_Everyword = 6;

    void ModifyMesh(engine::VertexHelper& vh) override;
};
