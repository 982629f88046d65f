/*
 * Tracks plays as time stamps instead of counting them down: the clip by its start time, a
 * one-shot by its end time. The queries compare these stamps with Now() and drop finished voices
 * on the way. Pausing turns the stamps into a clip position and remaining seconds, and resuming
 * builds new stamps from the time at that moment.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

double AudioSource::Now() {
    return Time::unscaledTimeAsDouble();
}

// A play that was never started counts as ended too, so callers need no separate test for it.
bool AudioSource::ClipEnded(double now) const {
    if (!clipPlaying_ || clip_ == nullptr) return true;
    if (paused_ || loop_) return false;
    return Time::Reached(now, started_ + clip_->length());
}

// Does nothing while paused: the end stamps are stale then, and only v.remaining counts.
void AudioSource::Prune(double now) const {
    if (paused_) return;
    std::erase_if(voices_, [now](const Voice& v) { return Time::Reached(now, v.end); });
}

void AudioSource::set_clip(AudioClipPtr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    clipPlaying_ = false;
    pausedAt_ = 0.0;
}

void AudioSource::set_loop(bool loop) {
    if (loop == loop_) return;
    if (!loop && clipPlaying_ && !paused_ && clip_ != nullptr && clip_->length() > 0.0f) {
        // Keep the place within the current round, so the play ends at that round's end.
        const double now = Now();
        // Started at 10 with length 4 and now 19, the remainder is 1, so started_ becomes 18 and
        // the play ends at 22. With the old stamp it would count as ended at once.
        started_ = now - std::fmod(now - started_, static_cast<double>(clip_->length()));
    }
    loop_ = loop;
}

void AudioSource::set_volume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const double now = Now();
    Prune(now);
    return !ClipEnded(now) || !voices_.empty();
}

float AudioSource::time() const {
    if (!clipPlaying_ || clip_ == nullptr) return 0.0f;
    if (paused_) return static_cast<float>(pausedAt_);
    const double now = Now();
    if (ClipEnded(now)) return 0.0f;
    const double length = clip_->length();
    const double position = now - started_;
    return static_cast<float>(loop_ && length > 0.0 ? std::fmod(position, length) : position);
}

std::vector<AudioSource::OneShot> AudioSource::oneShots() const {
    Prune(Now());
    std::vector<OneShot> out;
    out.reserve(voices_.size());
    for (const Voice& v : voices_) out.push_back({v.clip, v.volumeScale});
    return out;
}

void AudioSource::Play() {
    if (clip_ == nullptr) return;
    if (paused_) {
        // A paused channel plays again: its one-shots go on too.
        paused_ = false;
        const double now = Now();
        for (Voice& v : voices_) v.end = now + v.remaining;
    }
    clipPlaying_ = true;
    started_ = Now();
    pausedAt_ = 0.0;
}

void AudioSource::Stop() {
    clipPlaying_ = false;
    paused_ = false;
    pausedAt_ = 0.0;
    voices_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    const double now = Now();
    Prune(now);
    const bool clipSounding = !ClipEnded(now);
    if (!clipSounding && voices_.empty()) return;  // nothing to hold
    if (clipSounding) {
        // Must run before paused_ is set, since time() would then return the old pausedAt_.
        pausedAt_ = time();
    } else {
        // Otherwise UnPause would move started_ and the finished clip would play again.
        clipPlaying_ = false;
    }
    for (Voice& v : voices_) v.remaining = v.end - now;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    const double now = Now();
    started_ = now - pausedAt_;
    for (Voice& v : voices_) v.end = now + v.remaining;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (clip == nullptr) return;
    const double now = Now();
    Prune(now);
    // Read before the push, which moves clip away.
    const double length = clip->length();
    voices_.push_back({std::move(clip), volumeScale, now + length, length});  // held while paused
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
