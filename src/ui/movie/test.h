#pragma once
// A texture-combining test component (nothing uses it): on start it copies the
// pixels of each texture of `texslist` into one 1024 x 1024 texture at x 100,
// y 0 (each over the previous; whatever falls outside is cut off) and shows
// it on its raw image, sized to it.

#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/RawImage.h"

class test : public engine::Behaviour {
public:
    std::vector<engine::Texture2DPtr> texslist;
    engine::Ref<engine::RawImage> m_rawImage;

protected:
    void Start() override;
};
