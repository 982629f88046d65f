#pragma once
// A running animation, advanced by the frame loop (TweenManager): a delay,
// then `duration` seconds per loop, a number of loops (-1: endless) that
// restart, go back and forth (Yoyo) or build on each other (Incremental), an
// ease, and callbacks on each update, on completion and on kill.
//
// A tween starts playing when made. It takes its start value when its delay
// has passed (Tweener). Kill(false) stops it where it is; Kill(true) first
// brings it to its end (completion callback included). A tween whose target
// (a scene object or component) has been destroyed ends quietly: no more
// updates, no completion, no kill callback. An exception from a callback or
// a setter is reported and kills that tween only.

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class PlayerLoop;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
enum class UpdateType { Normal = 0, Late = 1, Fixed = 2 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // When it advances (after Update, after LateUpdate, or per fixed step) and on which clock.
    Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    Tween& SetUpdate(bool ignoreTimeScale) { return SetUpdate(updateType_, ignoreTimeScale); }
    // The object whose destruction ends the tween (set by the shortcuts).
    Tween& SetTarget(Object* target);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);
    // Goes to the end of the last loop (endless tweens: of the current loop) and completes.
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    void TogglePause() { playing_ = !playing_; }

    bool IsActive() const { return !killed_ && !TargetGone(); }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return completed_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    int CompletedLoops() const;
    // Seconds played past the delay, over all loops.
    float Elapsed() const { return elapsed_; }
    UpdateType updateType() const { return updateType_; }
    // Part of a sequence, which drives it.
    bool isNested() const { return nested_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    Object* target() const { return target_.Get(); }
    bool hasTarget() const { return target_.assigned(); }

    // Advances by dt seconds (the manager calls this). False once it is over.
    bool Advance(float dt);

protected:
    explicit Tween(float duration);
    // Shows the state at `position` seconds into loop `loop` (0-based); `eased`
    // is the eased progress of that loop with Yoyo already applied.
    virtual void Render(float position, int loop, float eased) = 0;
    // Called once, before the first Render.
    virtual void Startup() {}
    // A sequence resets its children when it begins a loop again.
    virtual void LoopStarted(int /*loop*/) {}
    float EasedAt(float position, int loop) const;
    void set_duration(float d) { duration_ = d; }

private:
    friend class Sequence;
    friend class TweenManager;
    // Goes to `time` seconds past the delay; fires completion when it reaches the end.
    void Goto(float time, bool fireCallbacks);
    void FinishKill(bool quiet);
    bool TargetGone() const { return target_.assigned() && target_.Get() == nullptr; }
    void Guarded(const std::function<void()>& fn);

    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;  // past the delay
    float waited_ = 0.0f;   // delay spent
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    EaseFunction curve_;
    UpdateType updateType_ = UpdateType::Normal;
    bool ignoreTimeScale_ = false;
    Ref<Object> target_;
    std::function<void()> onUpdate_, onComplete_, onKill_;
    int lastLoop_ = -1;
    bool started_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    bool finished_ = false;  // kill callback done (or skipped)
    bool nested_ = false;    // inside a sequence: the sequence drives it
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
