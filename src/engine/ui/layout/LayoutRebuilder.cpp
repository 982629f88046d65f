/*
 * Walks a subtree depth first, so that a parent's group measures children whose own fitters and
 * groups have already run.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // This also ends the recursion at a child that has no RectTransform; nothing below it is
    // visited.
    if (root == nullptr) return;
    for (int i = 0; i < root->childCount(); ++i)
        ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(root->GetChild(i)));
    // The fitter goes before the group, because the group aligns its children within the rectangle
    // the fitter may have just resized.
    if (auto* fitter = root->gameObject()->GetComponent<ContentSizeFitter>();
        fitter != nullptr && fitter->enabled())
        fitter->SetLayout();
    if (auto* group = root->gameObject()->GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
        group->SetLayout();
}

}  // namespace engine
