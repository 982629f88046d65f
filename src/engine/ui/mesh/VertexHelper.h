#pragma once
// Builds a UI graphic's mesh: a list of vertices and a list of triangles
// (three vertex indices each). A quad is four vertices in the corner order
// top-left, top-right, bottom-right, bottom-left with the triangles (0, 1, 2)
// and (2, 3, 0); read as a triangle stream (one vertex per index) a quad is
// the six vertices 0, 1, 2, 2, 3, 0. Mesh effects read the stream, change it
// and build the mesh again from it.

#include <cstddef>
#include <vector>

#include "engine/ui/mesh/UIVertex.h"

namespace engine {

// A graphic's finished mesh.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    // Vertex i into `vertex`; an index outside the mesh throws std::out_of_range.
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    void AddVert(const UIVertex& vertex);
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    // A triangle of three vertex indices (added already or later).
    void AddTriangle(int a, int b, int c);
    // Four vertices and the quad's two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // Replaces nothing: appends the stream's vertices, one triangle per three.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // One vertex per index, in index order (the triangle stream).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    void FillMesh(UIMesh& mesh) const;
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
