#pragma once
// Base of the UI's visible elements (images, raw images, texts), as data: a
// colour with alpha and whether the element takes part in the pointer
// raycast. An element hits where its rectangle holds the screen point, seen
// through its canvas's camera, inside every rectangle mask above it, and where
// every raycast filter on it and its parents (up to the canvas) lets it.
//
// Its mesh is built at UI-rebuild time (the late phase) when its vertices are
// marked dirty: OnPopulateMesh fills the vertex helper, then every mesh
// modifier on the object rewrites it in component order. Changing the colour,
// enabling or disabling marks the vertices dirty; Rebuild() builds at once.

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/mesh/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void set_color(Color c);
    float alpha() const { return color_.a; }
    void set_alpha(float a);
    bool raycastTarget = true;
    // The material drawn with; null for the UI's default material.
    const MaterialPtr& material() const { return material_; }
    void set_material(MaterialPtr m) { material_ = std::move(m); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether the screen point is over the element (its rectangle and masks).
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Queues the mesh for the next UI rebuild.
    virtual void SetVerticesDirty();
    bool isVerticesDirty() const { return verticesDirty_; }
    // Builds the mesh now: populate, then the object's mesh modifiers in order.
    void Rebuild();
    // The mesh of the last rebuild.
    const UIMesh& mesh() const { return mesh_; }

protected:
    Graphic() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fills the helper with this graphic's own vertices: by default one quad
    // over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    Color color_ = Color::white();
    MaterialPtr material_;
    bool verticesDirty_ = false;
    UIMesh mesh_;
};

}  // namespace engine
