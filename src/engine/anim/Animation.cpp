/*
 * Holds named clips and works out on demand whether one is playing, so no update per frame is
 * needed. Play notes the clip, its name and the start time, and isPlaying compares that with the
 * clock; the noted clip therefore stays set after its end, until Stop or another Play.
 */
#include "engine/anim/Animation.h"

#include "engine/time/Time.h"

namespace engine {

void Animation::AddClip(AnimationClipPtr c, std::string name) {
    if (!c) return;
    for (auto& [n, existing] : clips_)
        if (n == name) {
            existing = std::move(c);
            return;
        }
    clips_.emplace_back(std::move(name), std::move(c));
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
    for (const auto& [n, c] : clips_)
        if (n == name) return c;
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    playing_ = clip->name();
    playingClip_ = clip;
    started_ = Time::timeAsDouble();
    return true;
}

bool Animation::Play(std::string_view name) {
    AnimationClipPtr c = GetClip(name);
    if (!c) return false;
    playing_ = std::string(name);
    playingClip_ = std::move(c);
    started_ = Time::timeAsDouble();
    return true;
}

void Animation::Stop() {
    playing_.clear();
    playingClip_.reset();
}

bool Animation::isPlaying() const {
    if (!playingClip_) return false;
    // A clip of 2 seconds started at 10 is over once the clock reaches 12.
    return playingClip_->isLooping() ||
           !Time::Reached(Time::timeAsDouble(), started_ + playingClip_->length());
}

bool Animation::IsPlaying(std::string_view name) const {
    return isPlaying() && playing_ == name;
}

}  // namespace engine
