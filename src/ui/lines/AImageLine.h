#pragma once
// One segment of an image line: a tiled image under the drawing object that
// starts at point_a, points toward point_b and grows along its local up axis
// from zero to the segment's length, `Do(speed)` units at a time.
//
// The pivot is placed with the starting width of 14 whatever width is set
// afterwards, so a segment starts 7 units behind point_a along its direction.

#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"

namespace Ostrel::Framework {

class AImageLine {
public:
    AImageLine(engine::Vector3 a, engine::Vector3 b, engine::SpritePtr sprite, engine::GameObject* parent);

    void Do(float speed);

    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Image> icon;
    bool isOK = false;
    float _leng = 0.0f;
    engine::Ref<engine::RectTransform> t;
    engine::Vector3 point_a;
    engine::Vector3 point_b;
    float diameter = 14.0f;
    float index = 0.0f;
};

}  // namespace Ostrel::Framework
