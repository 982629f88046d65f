#pragma once
// Shows a JPG kept in a text asset on a raw image: when it starts, the bytes
// are decoded into a new texture, which the raw image shows.

#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/RawImage.h"

class UILoadJPGRawImage : public engine::Behaviour {
public:
    std::shared_ptr<engine::TextAsset> jpgfile;
    engine::Ref<engine::RawImage> jpgRawImage;
    engine::Texture2DPtr jgpTexture;

protected:
    void Start() override;
};
