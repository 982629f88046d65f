#pragma once
// A texture shown in a UI rectangle, as data: the texture, its tint and the
// part of the texture shown (uvRect, 0..1).

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const Texture2DPtr& texture() const { return texture_; }
    void set_texture(Texture2DPtr t) { texture_ = std::move(t); }
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

private:
    Texture2DPtr texture_;
};

}  // namespace engine
