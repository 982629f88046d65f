#pragma once
// Letter spacing as a mesh effect: every character after the first moves right
// by _textSpacing times its index in the text (line breaks and spaces count,
// as far as they have quads). The mesh's corners are written in place.

#include "engine/ui/mesh/BaseMeshEffect.h"

class TextSpacing : public engine::BaseMeshEffect {
public:
    float _textSpacing = 1.0f;

    void ModifyMesh(engine::VertexHelper& vh) override;
    // The shared step, also used by the copy of this effect in the senmor namespace.
    static void Space(engine::VertexHelper& vh, float spacing);
};
