#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) {
    SetEase(Ease::Linear);
}

float Sequence::Length(const TweenPtr& t) const {
    if (t->loops() < 0) throw std::invalid_argument("an endless tween cannot be part of a sequence");
    return t->delay() + t->duration() * static_cast<float>(t->loops());
}

void Sequence::Extend(float end) {
    if (end > duration()) set_duration(end);
}

Sequence& Sequence::Place(float start, const TweenPtr& tween) {
    if (tween == nullptr) return *this;
    if (tween.get() == this) throw std::invalid_argument("a sequence cannot contain itself");
    const float length = Length(tween);
    tween->nested_ = true;
    tween->Pause();  // the manager no longer advances it on its own
    parts_.push_back({start, tween, nullptr});
    Extend(start + length);
    return *this;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    lastStart_ = duration();
    return Place(lastStart_, tween);
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    return Place(lastStart_, tween);
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    return Place(atPosition < 0.0f ? 0.0f : atPosition, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart_ = duration();
    Extend(duration() + (seconds < 0.0f ? 0.0f : seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    parts_.push_back({atPosition < 0.0f ? 0.0f : atPosition, nullptr, std::move(callback)});
    return *this;
}

void Sequence::LoopStarted(int loop) {
    if (loop == 0) return;
    // Back to the beginning: every part plays again (in reverse order, so earlier parts win).
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        it->fired = false;
        if (it->tween != nullptr && it->tween->started_) {
            it->tween->completed_ = false;
            it->tween->lastLoop_ = -1;
            it->tween->Goto(0.0f, false);
        }
    }
    lastPosition_ = -1.0f;
}

void Sequence::Render(float position, int, float eased) {
    // The sequence's own ease maps its clock onto the time line.
    const float time = duration() > 0.0f ? eased * duration() : position;
    const bool reachedEnd = duration() > 0.0f && position >= duration();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Part& p = parts_[i];
        if (p.callback) {
            if (!p.fired && time >= p.start && p.start > lastPosition_) {
                p.fired = true;
                auto fn = p.callback;  // the callback may change the sequence
                fn();
            }
            continue;
        }
        const TweenPtr t = p.tween;
        if (!t->IsActive()) continue;
        float local = time - p.start - t->delay();
        if (local < 0.0f && !t->started_) continue;
        // At the sequence's end every part of a single loop is at its own end: the float sum of
        // the parts' starts and lengths may fall a hair short of it, which would leave the last
        // part unfinished and its completion never called.
        if (reachedEnd && t->loops() == 1) local = std::max(local, t->duration());
        t->Goto(std::max(local, 0.0f), true);
    }
    lastPosition_ = time;
}

}  // namespace engine
