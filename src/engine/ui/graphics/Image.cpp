/*
 * Fits the rectangle to the sprite and adds an alpha test to the pointer raycast. Graphic::Raycast
 * meets the image as a filter and passes the screen point, which is mapped to the rectangle, then
 * to sprite pixels, then to texture coordinates.
 */
#include "engine/ui/graphics/Image.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (sprite_ == nullptr || rect == nullptr) return;
    const Rect r = sprite_->rect();
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the whole
    // size.
    rect->set_anchorMax(rect->anchorMin());
    rect->set_sizeDelta(Vector2(r.width, r.height));
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // Tested first, so with the default threshold the texture is never read.
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    if (sprite_ == nullptr || sprite_->texture() == nullptr) return true;
    const RectTransform* rt = rectTransform();
    Vector2 local;
    if (rt == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
        return false;
    const Rect r = rt->rect();
    const Rect spriteRect = sprite_->rect();
    // From the rectangle's lower-left corner, scaled onto the sprite's pixels.
    const float px = (local.x - r.xMin()) * (r.width != 0.0f ? spriteRect.width / r.width : 0.0f);
    const float py = (local.y - r.yMin()) * (r.height != 0.0f ? spriteRect.height / r.height : 0.0f);
    const Texture2D& texture = *sprite_->texture();
    // For example, 40 units into a 100-wide rectangle showing a 50-wide sprite gives px 20; with
    // the sprite at x 10 in a 200-wide texture, u is 30 / 200 = 0.15.
    const float u = texture.width() > 0 ? (spriteRect.x + px) / static_cast<float>(texture.width()) : 0.0f;
    const float v = texture.height() > 0 ? (spriteRect.y + py) / static_cast<float>(texture.height()) : 0.0f;
    try {
        return texture.GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite "
                                    "texture cannot be read. ") +
                        e.what());
        return true;
    }
}

}  // namespace engine
