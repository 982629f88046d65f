/*
 * Awake sets the alpha threshold, restarts the count and adds a click listener that counts up and
 * rewrites the text.
 */
#include "ui/pointer/IrregularButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

void IrregularButton::Awake() {
    if (auto* img = gameObject()->GetComponent<engine::Image>()) img->alphaHitTestMinimumThreshold = 0.1f;
    count = 0;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The listener holds a Ref instead of a bare this and checks it at each click, since the
        // button's listener list may outlast this component.
        engine::Ref<IrregularButton> self(this);
        button->onClick().AddListener([self] {
            IrregularButton* b = self.Get();
            if (b == nullptr) return;
            ++b->count;
            if (engine::Text* t = b->text.Get()) t->set_text("第" + std::to_string(b->count) + "次按下按钮");
        });
    }
}
