#pragma once
// A tween of one value from its start (read when the delay has passed) to an
// end value, through a getter and a setter. Incremental loops add the change
// once per loop. From() swaps the roles: the value jumps to the given value
// and tweens back to where it was.

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Mix(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline double Mix(double a, double b, float t) {
    return a + (b - a) * static_cast<double>(t);
}
inline Vector4 Mix(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * t;
}
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
template <class T>
T Add(T a, T b) {
    return a + b;
}
template <class T>
T Sub(T a, T b) {
    return a - b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
}  // namespace detail

template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), get_(std::move(getter)), set_(std::move(setter)), end_(end) {}

    // Tweens from `from` to the value it has now.
    Tweener& From(T from) {
        from_ = true;
        fromValue_ = from;
        return *this;
    }
    // The end is relative to the start.
    Tweener& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    // Called once the start value is read, before the first value is set: may
    // change the start and end (a rotation the shortest way picks its end so).
    Tweener& OnStartValues(std::function<void(T& start, T& end)> adjust) {
        adjust_ = std::move(adjust);
        return *this;
    }
    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void Startup() override {
        const T current = get_();
        if (from_) {
            start_ = relative_ ? detail::Add(current, fromValue_) : fromValue_;
            end_ = current;
            set_(start_);
        } else {
            start_ = current;
            if (relative_) end_ = detail::Add(current, end_);
        }
        if (adjust_) adjust_(start_, end_);
    }
    void Render(float, int loop, float eased) override {
        const T change = detail::Sub(end_, start_);
        T base = start_;
        if (loopType() == LoopType::Incremental)
            for (int i = 0; i < loop; ++i) base = detail::Add(base, change);
        set_(detail::Mix(base, detail::Add(base, change), eased));
    }

private:
    Getter get_;
    Setter set_;
    std::function<void(T&, T&)> adjust_;
    T start_{};
    T end_;
    T fromValue_{};
    bool from_ = false;
    bool relative_ = false;
};

}  // namespace engine
