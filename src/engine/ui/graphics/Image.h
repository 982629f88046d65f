#pragma once
// A sprite shown in a UI rectangle, as data: the sprite, its tint and how it
// fills the rectangle. With an alpha hit-test threshold above 0 the pointer
// hits only where the sprite's alpha (read with bilinear filtering) reaches the
// threshold; a texture whose pixels cannot be read is reported and counts as a
// hit everywhere.

#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

class Image : public Graphic, public ICanvasRaycastFilter {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> s) {
        sprite_ = std::move(s);
        SetVerticesDirty();
    }
    // 0 (default): the whole rectangle hits; above 1 nothing does.
    float alphaHitTestMinimumThreshold = 0.0f;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    // Shown in place of `sprite` while set.
    const std::shared_ptr<Sprite>& overrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void set_overrideSprite(std::shared_ptr<Sprite> s) {
        overrideSprite_ = std::move(s);
        SetVerticesDirty();
    }
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float v) { fillAmount_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
