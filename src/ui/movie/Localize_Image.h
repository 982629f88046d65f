#pragma once
// Swaps an image's sprite by language: the sprite at the language index (the
// first sprite for an index outside the list) becomes the image's override
// sprite, when it starts and each time it is enabled again.

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"

class Localize_Image : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> m_TargetGraphic;
    std::vector<engine::SpritePtr> m_SelectSprite;
    bool mStarted = false;

    // The target graphic as an image, or null.
    engine::Image* image() const { return dynamic_cast<engine::Image*>(m_TargetGraphic.Get()); }
    void SelectLanguage(int index);
    void LuaSelectLanguage(int index) { SelectLanguage(index); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
