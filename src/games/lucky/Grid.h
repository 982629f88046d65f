#pragma once
// One platform of the jump panel: its rectangle in the platform layer, its
// picture, its reward mark (0 none, 1 scratch card, 2 slots, 3 lucky wheel)
// with the mark's picture, the anchor the player figure stands on, its
// landing-window class `Power` (0..3) and the layout direction `Xtype`.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"

class Grid : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> gridPos;
    engine::Ref<engine::Image> GridImag;
    int Type = 0;
    engine::Ref<engine::Image> TypeImg;
    engine::Ref<engine::GameObject> Playpartent;
    int Power = 0;
    int Xtype = 0;

    // Places and dresses the platform: anchored position, the picture named by
    // GridName in decimal from the atlas "vekAtlas" of the bundle "vekmenu"
    // (sized to the sprite), the mark "type_" + type shown only for a mark.
    void Init(engine::Vector3 position, int GridName, int type, int power, int xtype);
};
