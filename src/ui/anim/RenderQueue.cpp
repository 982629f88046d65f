#include "ui/anim/RenderQueue.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

void RenderQueue::Update() {
    for (auto* r : GetComponentsInChildren<engine::Renderer>())
        if (const auto& m = r->sharedMaterial()) m->set_renderQueue(renderQueue);
    // The headless player is always the running app.
    if (runOnlyOnce) set_enabled(false);
}
