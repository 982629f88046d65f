#pragma once
// The same letter spacing as the global TextSpacing, under the senmor namespace.

#include "engine/ui/mesh/BaseMeshEffect.h"

namespace senmor {

class TextSpacing : public engine::BaseMeshEffect {
public:
    float _textSpacing = 1.0f;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace senmor
