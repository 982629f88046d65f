/*
 * Appends vertices and indices to two lists and copies them out, either as an indexed mesh or as a
 * stream with one vertex per index. Indices are stored unchecked and tested only when the stream
 * is read. Adding never replaces, so rebuilding a mesh from its own stream needs Clear between
 * reading and adding.
 */
#include "engine/ui/mesh/VertexHelper.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
void Check(int i, std::size_t count) {
    if (i < 0 || static_cast<std::size_t>(i) >= count)
        throw std::out_of_range("VertexHelper: vertex " + std::to_string(i) + " is outside the mesh of " +
                                std::to_string(count));
}
}  // namespace

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    Check(i, vertices_.size());
    vertex = vertices_[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    Check(i, vertices_.size());
    vertices_[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    vertices_.push_back(vertex);
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v = UIVertex::simpleVert();
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before the vertices are pushed, so the triangles refer to these four: with 8 vertices
    // present they are (8, 9, 10) and (10, 11, 8).
    const int start = currentVertCount();
    for (const UIVertex& v : quad) vertices_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    const int start = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    // Rounds down to whole triangles: a stream of 8 gives 6 indices, and the last two vertices are
    // stored but no triangle uses them.
    const int whole = static_cast<int>(stream.size()) / 3 * 3;
    indices_.reserve(indices_.size() + static_cast<std::size_t>(whole));
    for (int i = 0; i < whole; ++i) indices_.push_back(start + i);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) {
        // AddTriangle accepts any index, so a bad one surfaces here as an exception, with the
        // stream already partly filled.
        Check(i, vertices_.size());
        stream.push_back(vertices_[static_cast<std::size_t>(i)]);
    }
}

void VertexHelper::FillMesh(UIMesh& mesh) const {
    mesh.vertices = vertices_;
    mesh.indices = indices_;
}

}  // namespace engine
