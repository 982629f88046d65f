/*
 * Sets the sorting order on the object's renderers before the base controller's Awake runs.
 */
#include "ui/anim/DepthParticleSystemController.h"

void DepthParticleSystemController::Awake() {
    m_RenderList.clear();
    for (auto* r : GetComponentsInChildren<engine::Renderer>()) {
        m_RenderList.emplace_back(r);
        r->set_sortingOrder(Depth);
    }
    ParticleSystemController::Awake();
}
