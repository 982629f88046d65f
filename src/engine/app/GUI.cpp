/*
 * Records immediate-mode calls in three process-wide lists: labels, buttons and pending presses.
 * Press queues a text, and a later Button call with the same text takes it out and reports the
 * click.
 */
#include "engine/app/GUI.h"

namespace engine {

namespace {
std::vector<GUILabel>& Labels() {
    static std::vector<GUILabel> labels;
    return labels;
}
// Only the latest labels matter to anyone reading them; an endless GUI pass
// must not grow the list without bound.
constexpr std::size_t kMaxLabels = 1024;

std::vector<GUIButton>& Buttons() {
    static std::vector<GUIButton> buttons;
    return buttons;
}
std::vector<std::string>& Presses() {
    static std::vector<std::string> presses;
    return presses;
}
}  // namespace

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    auto& labels = Labels();
    // At the limit the oldest label makes room, so the list stays in call order.
    if (labels.size() >= kMaxLabels) labels.erase(labels.begin());
    labels.push_back({position, text, style});
}

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
    auto& buttons = Buttons();
    if (buttons.size() >= kMaxLabels) buttons.erase(buttons.begin());
    buttons.push_back({position, text, style});
    auto& presses = Presses();
    // One call takes one press, the oldest match: two presses of "OK" answer two Button calls. The
    // erase invalidates `it`, so the loop must end there.
    for (auto it = presses.begin(); it != presses.end(); ++it) {
        if (*it != text) continue;
        presses.erase(it);
        return true;
    }
    return false;
}

void GUI::Press(const std::string& text) {
    Presses().push_back(text);
}

const std::vector<GUIButton>& GUI::buttons() {
    return Buttons();
}

const std::vector<GUILabel>& GUI::labels() {
    return Labels();
}

void GUI::ClearLabels() {
    Labels().clear();
    Buttons().clear();
    // Presses not yet taken are lost too, so call Press after this, not before.
    Presses().clear();
}

}  // namespace engine
