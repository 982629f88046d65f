/*
 * Fits text in a non-dynamic font to its parent's width by moving the font size one step per
 * LateUpdate. Awake makes the fitter size the text to its content and records the limit once.
 */
#include "ui/text/TextBestFitEx.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

void TextBestFitEx::set_text(std::string t) {
    engine::Text::set_text(std::move(t));
    // New text may be shorter, so growing is allowed again.
    canUpFontSize = true;
}

void TextBestFitEx::Awake() {
    engine::Text::Awake();
    auto* fitter = gameObject()->GetComponent<engine::ContentSizeFitter>();
    if (fitter == nullptr) fitter = gameObject()->AddComponent<engine::ContentSizeFitter>();
    contentSizeFitter = fitter;
    if (fitter != nullptr) fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    if (auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent()))
        limit = parent->rect().width;
}

void TextBestFitEx::LateUpdate() {
    if (font() == nullptr || font()->dynamic() || !resizeTextForBestFit) return;
    const engine::RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const float w = rt->rect().width;
    if (w > limit && fontSize > resizeTextMinSize) {
        --fontSize;
        SetVerticesDirty();
    } else if (w <= limit && fontSize < resizeTextMaxSize && canUpFontSize) {
        ++fontSize;
        if (engine::ContentSizeFitter* fitter = contentSizeFitter.Get()) fitter->SetLayout();
        // The larger size is tried and measured after SetLayout. If 20 fits but 21 does not, the
        // size returns to 20 and the flag stops the same trial every frame.
        if (rt->rect().width > limit) {
            --fontSize;
            canUpFontSize = false;
        }
        SetVerticesDirty();
    }
}
