#pragma once
// Shows a JPG kept in a text asset on a UI image: when it wakes, the bytes are
// decoded into a new texture, which becomes a sprite of the whole texture with
// its pivot at the centre.

#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"

class UILoadJPGImage : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> jpgfile;
    engine::Ref<engine::Image> jpgImage;
    engine::Texture2DPtr jgpTexture;

protected:
    void Awake() override;
};
