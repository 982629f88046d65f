#pragma once
// A sprite: a rectangle of a texture (in pixels, from its lower-left corner)
// and a pivot relative to that rectangle (0..1 on each axis). Plain data; the
// texture is shared.

#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture, Rect rect, Vector2 pivot);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const Texture2DPtr& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // The pivot in pixels from the rectangle's lower-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }

private:
    Texture2DPtr texture_;
    Rect rect_;
    Vector2 pivot_;
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
