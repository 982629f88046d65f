#include "ui/helpers/UIDepth.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Canvas.h"

void UIDepth::Start() {
    if (isUI) {
        auto* canvas = GetComponent<engine::Canvas>();
        if (canvas == nullptr) canvas = gameObject()->AddComponent<engine::Canvas>();
        if (canvas == nullptr) return;
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return;
    }
    for (auto* r : GetComponentsInChildren<engine::Renderer>()) r->set_sortingOrder(order);
}
