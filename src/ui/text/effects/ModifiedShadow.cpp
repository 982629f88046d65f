/*
 * Unpacks the mesh into a triangle stream, lets ModifyVertices change or extend it, and replaces
 * the mesh with the result.
 */
#include "ui/text/effects/ModifiedShadow.h"

#include "engine/ui/mesh/VertexHelper.h"

void ModifiedShadow::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> verts;
    vh.GetUIVertexStream(verts);
    ModifyVertices(verts);
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}
