/*
 * Resizes the rectangle to its content: a layout group's preferred size comes first, then a
 * text's, and without either the current size stands in.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) return;
    auto* group = gameObject()->GetComponent<LayoutGroup>();
    Vector2 preferred = group != nullptr ? group->preferredSize() : rect->rect().size();
    if (group == nullptr) {
        if (auto* text = gameObject()->GetComponent<Text>())
            preferred = {text->preferredWidth(), text->preferredHeight()};
    }
    Vector2 size = rect->sizeDelta();
    // If the anchors span 200 and the preferred width is 150, sizeDelta.x becomes -50.
    const Vector2 anchorsSpan = rect->rect().size() - size;  // the part that comes from the anchors
    // Any constrained mode other than PreferredSize aims at a size of 0.
    if (horizontalFit != FitMode::Unconstrained)
        size.x = (horizontalFit == FitMode::PreferredSize ? preferred.x : 0.0f) - anchorsSpan.x;
    if (verticalFit != FitMode::Unconstrained)
        size.y = (verticalFit == FitMode::PreferredSize ? preferred.y : 0.0f) - anchorsSpan.y;
    rect->set_sizeDelta(size);
}

}  // namespace engine
