#pragma once
// Shows a sprite sequence on the image of its object, `mFrame` sprites per
// second, stepped once per physics step in single precision: a sprite stays
// until its time is used up, so at 12 per second and a 0.02 s step the sprite
// changes every fifth step. With `needpause` the sequence waits `paseTimes`
// seconds before each loop, the first one included.

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Image.h"

class SequenceFrameAnim : public engine::Behaviour {
public:
    std::vector<engine::SpritePtr> Source;
    int mFrame = 12;
    bool playingAnim = true;
    bool needpause = false;
    float paseTimes = 3.0f;
    float curPaseTimes = 0.0f;
    engine::Ref<engine::Image> mImg;
    float mCurTime = 0.0f;
    float mSpace = 0.0f;
    int mIndex = 0;

    void PlayOrStop(bool play) { playingAnim = play; }
    void GODestroy();

    // The creation step and the physics step (scripts call them too).
    void Awake() override;
    void FixedUpdate() override;
};
