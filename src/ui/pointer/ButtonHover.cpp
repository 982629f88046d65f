/*
 * Start finds the transform to scale, and the enter and exit handlers set its scale on all axes.
 */
#include "ui/pointer/ButtonHover.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Button.h"

void ButtonHover::Start() {
    // Without a button or a target graphic, image keeps the reference it already had, such as one
    // set from a template.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        if (engine::Graphic* g = button->targetGraphic()) image = g->transform();
}

void ButtonHover::OnPointerEnter(engine::PointerEventData&) {
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::Transform* t = image.Get()) t->set_localScale({1.05f, 1.05f, 1.05f});
}

void ButtonHover::OnPointerExit(engine::PointerEventData&) {
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::Transform* t = image.Get()) t->set_localScale({1.0f, 1.0f, 1.0f});
}
