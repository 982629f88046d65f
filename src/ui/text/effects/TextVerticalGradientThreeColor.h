#pragma once
// Per glyph, cut at half height into two quads: colorTop on the top corners,
// colorCenter on the two new middle vertices, colorBottom on the bottom ones.
// With MultiplyTextColor each colour is multiplied channel by channel with the
// vertex's own colour (floor(a x b / 256) on bytes). Twelve vertices per glyph.

#include "engine/math/Color.h"
#include "engine/ui/mesh/BaseMeshEffect.h"

namespace UI::Extension {

class TextVerticalGradientThreeColor : public engine::BaseMeshEffect {
public:
    engine::Color colorTop = engine::Color::red();
    engine::Color colorCenter = engine::Color::blue();
    engine::Color colorBottom = engine::Color::green();
    bool MultiplyTextColor = false;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace UI::Extension
