/*
 * Each physics step counts mCurTime down; when it runs out, the sprite at mIndex is shown, the
 * time is refilled and the index moves on.
 */
#include "ui/anim/SequenceFrameAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void SequenceFrameAnim::Awake() {
    mImg = GetComponent<engine::Image>();
}

void SequenceFrameAnim::GODestroy() {
    playingAnim = false;
    engine::Object::Destroy(gameObject());
}

void SequenceFrameAnim::FixedUpdate() {
    if (!playingAnim || Source.empty()) return;
    const float step = engine::Time::fixedDeltaTime();
    // Once the pause is over, curPaseTimes stays at or above paseTimes, so the sprites run without
    // waiting until the end of the list sets it back to 0.
    if (needpause) {
        curPaseTimes += step;
        if (curPaseTimes < paseTimes) return;
    }
    // Worked out on each step, so a changed mFrame counts from the next sprite.
    mSpace = 1.0f / static_cast<float>(mFrame);
    mCurTime -= step;
    if (mCurTime > 0.0f) return;
    if (mIndex < 0 || mIndex >= static_cast<int>(Source.size())) mIndex = 0;  // the list was changed
    if (auto* img = mImg.Get()) img->set_sprite(Source[static_cast<std::size_t>(mIndex)]);
    mCurTime = mSpace;
    mIndex += 1;
    if (mIndex >= static_cast<int>(Source.size())) {
        mIndex = 0;
        if (needpause) curPaseTimes = 0.0f;
    }
}
