#pragma once
// Immediate drawing as a record. A render hook (an object's "render object"
// step, run by Camera::Render) opens a batch with Begin, sets colours and
// vertices and closes it with End; each closed batch is kept with the pass
// that was active (Material::SetPass), so tests read what would be drawn.
// Nothing is rasterised.

#include <functional>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class GL {
public:
    static constexpr int QUADS = 7;
    static constexpr int LINES = 1;

    struct Vertex {
        Vector3 position;
        Color color;
    };
    struct Batch {
        int mode = QUADS;
        std::shared_ptr<const Material> material;  // the active pass at Begin
        std::vector<Vertex> vertices;
    };

    static void Begin(int mode);
    static void Color(engine::Color c);
    static void Vertex3(float x, float y, float z);
    static void Vertex(Vector3 v) { Vertex3(v.x, v.y, v.z); }
    // Closes the open batch; without one it does nothing.
    static void End();

    static const std::vector<Batch>& batches();
    static void ClearRecord();

    // Render hooks: one per owner, run in the order they were added each
    // time a camera renders. A throwing hook is logged and the others run.
    static void AddRenderHook(const void* owner, std::function<void()> hook);
    static void RemoveRenderHook(const void* owner);
    static void RenderObjects();
};

}  // namespace engine
