#pragma once
// Draws a polyline on a UI layer one segment after another: each segment
// (AImageLine, a child of this object) grows by `m_speed` units per frame;
// once it is fully grown, the next frame reports it through `callback_line`
// (its two end points) and starts the next one; `callback_over` follows the
// last. Stop pauses the growth, Play goes on (Play(true) drops the growing
// segment where it is and starts the next), Reset removes every child of the
// object.

#include <deque>
#include <memory>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "ui/helpers/ScriptAction.h"
#include "ui/lines/AImageLine.h"

namespace Ostrel::Framework {

class DrawImageLine : public engine::Behaviour {
public:
    float m_speed = 10.0f;
    std::deque<std::shared_ptr<AImageLine>> line_queue;
    engine::SpritePtr m_sprite;
    float m_diameter = 14.0f;
    DravikGame::ScriptAction<> callback_over;
    DravikGame::ScriptAction<engine::Vector3, engine::Vector3> callback_line;
    std::shared_ptr<AImageLine> Do_line;
    bool isRun = false;

    void SetSprite(engine::SpritePtr sprite) { m_sprite = std::move(sprite); }
    void SetLinewidth(float diameter) { m_diameter = diameter; }
    void SetSpeed(float speed) { m_speed = speed; }
    void Init(const std::vector<engine::Vector3>& points, engine::SpritePtr sprite, float diameter,
              float speed);
    void Play(bool isbool);
    void Stop() { isRun = false; }
    void Reset();

protected:
    void Update() override;

private:
    void _Do();
};

}  // namespace Ostrel::Framework
