/*
 * Both pointer callbacks go through Press, which switches the overlay and the scale together; a
 * click adds nothing.
 */
#include "ui/pointer/ButtonEffect.h"

#include "engine/scene/RectTransform.h"

void ButtonEffect::Press(bool down) {
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::GameObject* overlay = Image.Get()) overlay->SetActive(down);
    if (!isChangeScale) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) {
        const float s = down ? num : 1.0f;
        // z keeps its current value, while a release sets x and y to 1 whatever they were before
        // the press.
        rt->set_localScale({s, s, rt->localScale().z});
    }
}

void ButtonEffect::OnPointerDown(engine::PointerEventData&) {
    Press(true);
}
void ButtonEffect::OnPointerUp(engine::PointerEventData&) {
    Press(false);
}
void ButtonEffect::OnPointerClick(engine::PointerEventData&) {}
