/*
 * Drives one tween from elapsed time to rendered state and callbacks. Advance spends the delay and
 * passes an absolute time to Goto, which works out loop and position, renders, and marks
 * completion; Complete jumps to the end through the same Goto. FinishKill closes the tween, with
 * finished_ making sure this happens once. Goto calls shared_from_this, so a tween must be owned
 * by a shared_ptr before it is advanced or completed.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    curve_ = nullptr;
    return *this;
}
Tween& Tween::SetEase(EaseFunction curve) {
    ease_ = Ease::Custom;
    curve_ = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes a single loop.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    updateType_ = type;
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    target_ = target;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

int Tween::CompletedLoops() const {
    if (duration_ <= 0.0f) return completed_ ? (loops_ < 0 ? 1 : loops_) : 0;
    const int n = static_cast<int>(std::floor(elapsed_ / duration_));
    return loops_ < 0 ? n : (n > loops_ ? loops_ : n);
}

float Tween::EasedAt(float position, int loop) const {
    float p = duration_ > 0.0f ? position / duration_ : 1.0f;
    // Time is mirrored before the ease is applied, so odd loops retrace the same curve backwards:
    // a quarter of the way into loop 1, p is 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
    if (ease_ == Ease::Custom && curve_) return curve_(p);
    return Evaluate(ease_, p);
}

void Tween::Guarded(const std::function<void()>& fn) {
    if (!fn) return;
    // Only marks the tween; Advance sees the flag after Goto and finishes the kill.
    if (!RunGuarded(fn, "Tween callback")) killed_ = true;
}

void Tween::Goto(float time, bool fireCallbacks) {
    auto keep = shared_from_this();  // a callback may drop the last owner
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    if (!started_) {
        // Set before Startup runs, so a failed start is not tried again.
        started_ = true;
        Guarded([this] { Startup(); });
        if (killed_) return;
    }
    const float total = loops_ < 0 ? -1.0f : duration_ * static_cast<float>(loops_);
    bool end = false;
    if (total >= 0.0f && time >= total) {
        time = total;
        end = true;
    }
    elapsed_ = time;
    int loop = 0;
    float position = 0.0f;
    if (end) {
        // Dividing would name a loop past the last one. With duration 2 and 3 loops, time 6 must
        // show loop 2 at position 2, not loop 3 at position 0.
        loop = loops_ - 1;
        position = duration_;
    } else if (duration_ > 0.0f) {
        loop = static_cast<int>(std::floor(time / duration_));
        position = time - static_cast<float>(loop) * duration_;
    }
    if (loop != lastLoop_) {
        // Finish the loop that was running before beginning the next one.
        if (lastLoop_ >= 0 && loop > lastLoop_)
            Guarded([&] { Render(duration_, lastLoop_, EasedAt(duration_, lastLoop_)); });
        // A step that spans several loops finishes only the one last shown and starts only the new
        // one; those between are skipped.
        lastLoop_ = loop;
        Guarded([&] { LoopStarted(loop); });
    }
    Guarded([&] { Render(position, loop, EasedAt(position, loop)); });
    if (killed_) return;
    if (fireCallbacks) Guarded(onUpdate_);
    if (end && !completed_ && !killed_) {
        // Set before the callback, so a Complete call made inside it returns at once.
        completed_ = true;
        if (fireCallbacks) Guarded(onComplete_);
    }
}

bool Tween::Advance(float dt) {
    if (killed_ || nested_) return false;  // a sequence drives its parts
    if (TargetGone()) {
        FinishKill(true);
        return false;
    }
    if (!playing_ || completed_) return !completed_;
    if (waited_ < delay_) {
        waited_ += dt;
        if (waited_ < delay_) return true;
        // Time left over from the delay is played in the same step: with 0.5 of a 1 second delay
        // left, a step of 0.75 plays 0.25.
        dt = waited_ - delay_;
        waited_ = delay_;
    }
    Goto(elapsed_ + dt, true);
    if (killed_) {
        FinishKill(TargetGone());
        return false;
    }
    if (completed_) {
        FinishKill(false);
        return false;
    }
    return true;
}

void Tween::FinishKill(bool quiet) {
    if (finished_) return;
    // Flags are set and the callback moved out before it runs, so killing the tween from inside it
    // does nothing more.
    finished_ = killed_ = true;
    if (quiet) return;
    auto fn = std::move(onKill_);
    onKill_ = nullptr;
    Guarded(fn);
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    if (TargetGone()) {
        FinishKill(true);
        return;
    }
    waited_ = delay_;
    const float end = loops_ < 0 ? duration_ * static_cast<float>(CompletedLoops() + 1)
                                 : duration_ * static_cast<float>(loops_);
    if (loops_ < 0) {
        // An endless tween completes at the end of its current loop.
        loops_ = CompletedLoops() + 1;
    }
    Goto(end, true);
    // A nested tween stays alive, since its sequence may rewind and play it again.
    if (!nested_) FinishKill(false);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        Complete();
        if (nested_) killed_ = true;
        return;
    }
    FinishKill(TargetGone());
}

}  // namespace engine
