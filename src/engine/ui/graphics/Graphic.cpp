#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/RectMask2D.h"

namespace engine {

namespace {
bool Holds(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}
}  // namespace

void Graphic::Awake() {
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || !Holds(rect, screenPoint, eventCamera)) return false;
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->isActiveAndEnabled()) continue;
        auto* maskRect = dynamic_cast<const RectTransform*>(t);
        if (maskRect != nullptr && !Holds(maskRect, screenPoint, eventCamera)) return false;
    }
    return true;
}

}  // namespace engine
