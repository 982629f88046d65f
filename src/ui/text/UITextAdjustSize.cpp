/*
 * Awake captures the text and the initial scale; LateUpdate then rescales from that initial scale,
 * not the current one, so repeated changes do not compound.
 */
#include "ui/text/UITextAdjustSize.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

namespace {
// The names of the object and its ancestors from the root down, joined by "/".
std::string PathOf(const engine::Transform* t) {
    std::string path = t->gameObject()->name();
    for (const engine::Transform* p = t->parent(); p != nullptr; p = p->parent())
        path = p->gameObject()->name() + "/" + path;
    return path;
}
}  // namespace

void UITextAdjustSize::Reset() {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) maxWidth = rt->rect().width;
}

void UITextAdjustSize::Awake() {
    m_rectTrans = dynamic_cast<engine::RectTransform*>(transform());
    m_text = gameObject()->GetComponent<engine::Text>();
    m_initScale = transform()->localScale();
    if (m_text == nullptr) {
        // Must precede the throw, or the component would stay enabled.
        set_enabled(false);
        throw std::invalid_argument("m_text is null! Path : " + PathOf(transform()));
    }
}

void UITextAdjustSize::LateUpdate() {
    engine::Text* text = m_text.Get();
    if (text == nullptr) return;
    const float p = text->preferredWidth();
    // m_width is updated only when a change is handled, so small changes add up until they reach
    // 1.
    if (std::abs(m_width - p) < 1.0f) return;
    m_width = p;
    if (p <= maxWidth) {
        transform()->set_localScale(m_initScale);
    } else {
        // With maxWidth 200 and a preferred width of 250 the ratio is 0.8, so an initial scale of
        // 1.5 becomes 1.2.
        ratio = maxWidth / p;
        transform()->set_localScale({ratio * m_initScale.x, ratio * m_initScale.y, 1.0f});
    }
}
