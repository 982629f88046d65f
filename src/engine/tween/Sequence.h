#pragma once
// Tweens and callbacks laid out on one time line: Append puts a tween after
// everything so far, Join runs it with the last appended one, Insert at a
// given time; intervals and callbacks take their place the same way. The
// sequence owns its parts (they no longer run on their own) and is itself a
// tween: ease (Linear by default), delay, loops and callbacks apply to the
// whole. A part takes its start value when the time line first reaches it;
// a restarted loop sets every part back to its beginning.

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    // The same for a tween in hand (as the setters return it).
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float atPosition, Tween& tween) { return Insert(atPosition, tween.shared_from_this()); }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

protected:
    void Render(float position, int loop, float eased) override;
    void LoopStarted(int loop) override;

private:
    struct Part {
        float start;
        TweenPtr tween;                  // or
        std::function<void()> callback;  // at `start`
        bool fired = false;
    };
    float Length(const TweenPtr& t) const;
    void Extend(float end);
    Sequence& Place(float start, const TweenPtr& tween);

    std::vector<Part> parts_;
    float lastStart_ = 0.0f;
    float lastPosition_ = -1.0f;
};

}  // namespace engine
