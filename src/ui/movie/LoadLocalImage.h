#pragma once
// Shows a JPG kept in a text asset on an image element of the element-based
// UI: when it starts, the bytes are decoded into a new texture, which the
// element shows.

#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/elements/ElementImage.h"

class LoadLocalImage : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> jpgfile;
    engine::ElementImagePtr jpgImage;
    engine::Texture2DPtr jgpTexture;

protected:
    void Start() override;
};
