/*
 * Maps the screen point to a texture coordinate and lets the alpha there decide the hit. Without
 * an image, texture or rectangle to test, the point counts as a hit.
 */
#include "ui/pointer/ImageRaycastFilter.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void ImageRaycastFilter::OnEnable() {
    image = gameObject()->GetComponent<engine::Image>();
    // The lookup spreads the texture over the whole rectangle, which fits a Simple image but not a
    // sliced or tiled one.
    if (engine::Image* img = image.Get()) img->type = engine::Image::Type::Simple;
}

bool ImageRaycastFilter::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                                const engine::Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    const engine::Image* img = image.Get();
    if (img == nullptr || img->sprite() == nullptr || img->sprite()->texture() == nullptr) return true;
    const engine::RectTransform* rt = img->rectTransform();
    if (rt == nullptr) return true;
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local);
    const engine::Rect r = rt->rect();
    // local is measured from the pivot, so adding pivot times size moves the origin to the corner.
    // With width 200 and pivot 0.5, local.x = -50 gives (-50 + 100) / 200 = 0.25.
    const float u = (local.x + rt->pivot().x * r.width) / r.width;
    const float v = (local.y + rt->pivot().y * r.height) / r.height;
    try {
        // A zero-size rectangle gives 0/0 here: the read takes NaN as 0.
        const float alpha = img->sprite()->texture()->GetPixelBilinear(u, v).a;
        return reversed ? alpha == 0.0f : alpha != 0.0f;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("ImageRaycastFilter: ") + e.what());
        return true;
    }
}
