/*
 * Plays a panel's open and close clips, with Update watching for the close to end and then calling
 * OnCloseCompleted.
 */
#include "ui/anim/OpenCloseAnimation.h"

#include "engine/scene/GameObject.h"

namespace SenmorGame {

void OpenCloseAnimation::Awake() {
    animationComponent = GetComponent<engine::Animation>();
    engine::Animation* a = animationComponent.Get();
    if (a == nullptr) return;
    // Each clip is added under its own name, which Play and IsPlaying later use for it.
    if (openAnimation) a->AddClip(openAnimation, openAnimation->name());
    if (closeAnimation) a->AddClip(closeAnimation, closeAnimation->name());
}

void OpenCloseAnimation::PlayOpenAnimation() {
    engine::Animation* a = animationComponent.Get();
    if (a != nullptr && openAnimation) a->Play(openAnimation->name());
}

void OpenCloseAnimation::PlayCloseAnimation() {
    engine::Animation* a = animationComponent.Get();
    if (a != nullptr && closeAnimation) {
        a->Play(closeAnimation->name());
        playingClose = true;
        return;
    }
    if (OnCloseCompleted) {
        playingClose = false;
        OnCloseCompleted();
    }
}

void OpenCloseAnimation::Update() {
    // Without a callback playingClose stays set, so one assigned later is still called.
    if (!playingClose || !OnCloseCompleted) return;
    engine::Animation* a = animationComponent.Get();
    if (a != nullptr && closeAnimation && a->IsPlaying(closeAnimation->name())) return;
    // Cleared before the call, so a callback that starts another close keeps its new flag.
    playingClose = false;
    OnCloseCompleted();
}

}  // namespace SenmorGame
