/*
 * Resolves which canvas governs an object by walking up the parent chain. The other lookups build
 * on Of, which passes over disabled canvases, so disabling one hands its subtree to the next
 * enabled canvas above.
 */
#include "engine/ui/graphics/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

Canvas* Canvas::Of(const GameObject* go) {
    for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return p == nullptr || Of(p->gameObject()) == nullptr;
}

const Canvas* Canvas::sortingCanvas() const {
    // Of cannot return null inside this loop: isRootCanvas is false only when an enabled canvas
    // exists above.
    const Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting) c = Of(c->transform()->parent()->gameObject());
    return c;
}

const Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    while (!root->isRootCanvas()) root = Of(root->transform()->parent()->gameObject());
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera();
}

}  // namespace engine
