#pragma once
// A component that rewrites its graphic's mesh each time the graphic is
// rebuilt. Every modifier on the graphic's object runs, in component order,
// after the graphic has populated its mesh.

namespace engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
