/*
 * Finds the Animation on the first Play, unless one is already set, and keeps it for later calls.
 */
#include "ui/anim/PlayAnim.h"

#include "engine/scene/GameObject.h"

void PlayAnim::Play(const std::string& name) {
    if (!anim) anim = GetComponent<engine::Animation>();
    if (auto* a = anim.Get()) a->Play(name);
}

void PlayAnim::Stop() {
    if (auto* a = anim.Get()) a->Stop();
}
