#pragma once
// A shadow effect whose vertex work is left to a subclass: the stream goes to
// ModifyVertices and the mesh is built again from what it leaves.

#include <vector>

#include "engine/ui/mesh/Shadow.h"

class ModifiedShadow : public engine::Shadow {
public:
    void ModifyMesh(engine::VertexHelper& vh) override;
    virtual void ModifyVertices(std::vector<engine::UIVertex>& /*verts*/) {}
};
