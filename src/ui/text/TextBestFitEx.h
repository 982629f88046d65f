#pragma once
// A text that steps its font size, one per late frame, until its width (which
// the size fitter on the object keeps at the preferred width) fits `limit`:
// down to the best-fit minimum while too wide, and up to the best-fit maximum
// while it fits, until a step up would not fit; it grows again only after the
// text is set again. Only for a font that is not dynamic, with best fit on.

#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"

class TextBestFitEx : public engine::Text {
public:
    float limit = 300.0f;
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    bool canUpFontSize = true;

    // Stores the text and allows growing again.
    void set_text(std::string t) override;

protected:
    void Awake() override;
    void LateUpdate() override;
};
