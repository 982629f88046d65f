#pragma once
// Base of the UI's visible elements (images, raw images, texts), as data: a
// colour with alpha and whether the element takes part in the pointer
// raycast. An element hits where its rectangle holds the screen point, seen
// through its canvas's camera, and inside every rectangle mask above it.

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void set_alpha(float a) { color_.a = a; }
    bool raycastTarget = true;
    // The material drawn with; null for the UI's default material.
    const MaterialPtr& material() const { return material_; }
    void set_material(MaterialPtr m) { material_ = std::move(m); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether the screen point is over the element (its rectangle and masks).
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    Graphic() = default;
    void Awake() override;

private:
    Color color_ = Color::white();
    MaterialPtr material_;
};

}  // namespace engine
