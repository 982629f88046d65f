#include "engine/ui/graphics/Image.h"

#include "engine/scene/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (sprite_ == nullptr || rect == nullptr) return;
    const Rect r = sprite_->rect();
    rect->set_anchorMax(rect->anchorMin());
    rect->set_sizeDelta(Vector2(r.width, r.height));
}

}  // namespace engine
