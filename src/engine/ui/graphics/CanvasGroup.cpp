/*
 * Walks from the object to the top of the hierarchy and stops with a refusal at the first enabled
 * group whose tested switch is off.
 */
#include "engine/ui/graphics/CanvasGroup.h"

#include "engine/scene/Transform.h"

namespace engine {

namespace {
template <class F>
bool AllGroups(const GameObject* go, F&& test) {
    for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!test(*g)) return false;
            // Checked after the group's own switch, so a group that ignores its parents can still
            // refuse.
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    return AllGroups(go, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    return AllGroups(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
