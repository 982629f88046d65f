#pragma once
// A group alpha and two switches over a UI subtree: whether its controls take
// input and whether its graphics block the pointer. Groups multiply their
// alpha and combine their switches down the hierarchy (as data; nothing is drawn).

#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // A group that ignores the groups above it.
    bool ignoreParentGroups = false;

    // The groups at and above the object, as seen by its controls and graphics.
    static bool AllowsInteraction(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);
};

}  // namespace engine
