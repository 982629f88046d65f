#pragma once
// Lets pointer hits through the transparent pixels of its image's sprite (or,
// reversed, only through the transparent ones): a hit where the sprite's alpha
// at the point is not 0. While disabled, or with no sprite, everything hits; a
// sprite texture that cannot be read is reported and counts as a hit.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/ICanvasRaycastFilter.h"
#include "engine/ui/graphics/Image.h"

class ImageRaycastFilter : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    bool reversed = false;
    engine::Ref<engine::Image> image;

    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override;

protected:
    void OnEnable() override;
};
