#pragma once
// Shows a sprite sequence once, like SequenceFrameAnim without the pause:
// after the last sprite the first one shows again and the play stops.

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"

class SingleSequenceFrameAnim : public engine::Behaviour {
public:
    std::vector<engine::SpritePtr> Source;
    int mFrame = 12;
    bool playingAnim = true;
    float curPaseTimes = 0.0f;  // declared, never read
    engine::Ref<engine::Image> mImg;
    float mCurTime = 0.0f;
    float mSpace = 0.0f;
    int mIndex = 0;

    void PlayOrStop(bool play) { playingAnim = play; }
    void GODestroy();

    void Awake() override;
    void FixedUpdate() override;
};
