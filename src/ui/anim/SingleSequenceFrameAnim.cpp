/*
 * Counts mCurTime down in each physics step and shows the sprite at mIndex when it runs out. At
 * the end of the list the index returns to 0 and playingAnim goes off, so PlayOrStop(true) plays
 * the sequence again from its start.
 */
#include "ui/anim/SingleSequenceFrameAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void SingleSequenceFrameAnim::Awake() {
    mImg = GetComponent<engine::Image>();
}

void SingleSequenceFrameAnim::GODestroy() {
    playingAnim = false;
    engine::Object::Destroy(gameObject());
}

void SingleSequenceFrameAnim::FixedUpdate() {
    if (!playingAnim || Source.empty()) return;
    const float step = engine::Time::fixedDeltaTime();
    mSpace = 1.0f / static_cast<float>(mFrame);
    mCurTime -= step;
    if (mCurTime > 0.0f) return;
    // Source and mIndex are public and may have changed since the last step, so the index is
    // checked before it is used.
    if (mIndex < 0 || mIndex >= static_cast<int>(Source.size())) mIndex = 0;
    engine::Image* img = mImg.Get();
    if (img != nullptr) img->set_sprite(Source[static_cast<std::size_t>(mIndex)]);
    mCurTime = mSpace;
    mIndex += 1;
    if (mIndex >= static_cast<int>(Source.size())) {
        mIndex = 0;
        if (img != nullptr) img->set_sprite(Source[0]);
        playingAnim = false;
    }
}
