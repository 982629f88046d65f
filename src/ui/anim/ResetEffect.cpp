/*
 * Awake gathers the components below the object once, and OnEnable and OnDisable then work on
 * those stored lists. Children added later are not in them, and entries that no longer resolve are
 * skipped.
 */
#include "ui/anim/ResetEffect.h"

#include "engine/scene/GameObject.h"

namespace SenmorGame {

namespace {
template <class T>
std::vector<engine::Ref<T>> Found(const engine::Component& c) {
    std::vector<engine::Ref<T>> out;
    for (T* t : c.GetComponentsInChildren<T>(true)) out.emplace_back(t);
    return out;
}
}  // namespace

void ResetEffect::Awake() {
    trailRenderers = Found<engine::TrailRenderer>(*this);
    particleSystems = Found<engine::ParticleSystem>(*this);
    skeletonGraphics = Found<engine::SkeletonGraphic>(*this);
}

void ResetEffect::ClearTrails() {
    for (auto& t : trailRenderers)
        if (auto* trail = t.Get()) trail->Clear();
}

// Trails are cleared here as well as on disable, so points gathered in between do not show as a
// streak.
void ResetEffect::OnEnable() {
    ClearTrails();
    for (auto& s : skeletonGraphics)
        if (auto* skeleton = s.Get()) {
            skeleton->Clear();
            skeleton->Initialize(true);
        }
}

void ResetEffect::OnDisable() {
    ClearTrails();
}

}  // namespace SenmorGame
