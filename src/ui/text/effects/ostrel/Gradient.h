#pragma once
// A vertical gradient over the whole graphic: bottomColor at the lowest vertex,
// topColor at the highest, each vertex's colour replaced.

#include "engine/ui/mesh/BaseMeshEffect.h"
#include "engine/ui/mesh/UIVertex.h"

namespace Ostrel::Framework {

class Gradient : public engine::BaseMeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace Ostrel::Framework
