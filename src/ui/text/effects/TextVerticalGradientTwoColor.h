#pragma once
// Per glyph (six stream vertices): the two top corners take colorTop, the two
// bottom corners colorBottom.

#include "engine/math/Color.h"
#include "engine/ui/mesh/BaseMeshEffect.h"

class TextVerticalGradientTwoColor : public engine::BaseMeshEffect {
public:
    engine::Color colorTop = engine::Color::red();
    engine::Color colorBottom = engine::Color::green();

    void ModifyMesh(engine::VertexHelper& vh) override;
};
