#pragma once
// A sprite: a rectangle of a texture (in pixels, from its lower-left corner)
// and a pivot relative to that rectangle (0..1 on each axis). Plain data; the
// texture is shared. As a built-in resource a sprite is a ".png" file covered
// whole, with its pivot in an optional "<name>.sprite.json" beside it
// ({"pivot": [x, y]}, the centre when there is none).

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(Texture2DPtr texture, Rect rect, Vector2 pivot);

    static constexpr std::array<std::string_view, 1> kExtensions = {".png"};
    // Null (and a logged error) when the PNG or its pivot file cannot be read.
    static std::shared_ptr<Sprite> LoadFromFile(std::string name, const std::string& filePath);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const Texture2DPtr& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // The pivot in pixels from the rectangle's lower-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    // The pivot relative to the rectangle, 0..1 on each axis.
    Vector2 normalizedPivot() const { return pivot_; }

private:
    Texture2DPtr texture_;
    Rect rect_;
    Vector2 pivot_;
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
