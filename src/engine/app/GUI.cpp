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
}  // namespace

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
    auto& labels = Labels();
    if (labels.size() >= kMaxLabels) labels.erase(labels.begin());
    labels.push_back({position, text, style});
}

const std::vector<GUILabel>& GUI::labels() {
    return Labels();
}

void GUI::ClearLabels() {
    Labels().clear();
}

}  // namespace engine
