#pragma once
// An image element of the element-based UI (a visual element, not a scene
// component): the texture it shows. State only; there is no element tree
// here, the code that owns an element holds it.

#include <memory>

#include "engine/graphics/Texture2D.h"

namespace engine {

class ElementImage {
public:
    const Texture2DPtr& image() const { return image_; }
    void set_image(Texture2DPtr t) { image_ = std::move(t); }

private:
    Texture2DPtr image_;
};

using ElementImagePtr = std::shared_ptr<ElementImage>;

}  // namespace engine
