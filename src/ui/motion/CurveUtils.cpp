/*
 * Builds lazy sequences of positions for motion along straight eased lines, Bezier curves and
 * Catmull-Rom splines. A driver sequence supplies the progress, either elapsed time or slice
 * steps, and each curve maps a driver value and a total to a point. Nothing is computed until a
 * sequence is pulled, and the mutable state lives in shared pointers that the pulling functions
 * hold. The static Ease, Bezier and CatmullRom functions do the arithmetic for single points.
 */
#include "ui/motion/CurveUtils.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/time/Time.h"
#include "ui/motion/EaseFun.h"

namespace DravikGame {

using engine::Vector3;

// Yields 0 first and then the summed frame times, so it is meant to be pulled once per frame. With
// a duration of 1 and frames of 0.4 the values are 0, 0.4, 0.8 and 1.2: the last one may pass the
// duration and is not cut back.
LazySequence<float> CurveUtils::NewTimer(float duration) {
    return LazySequence<float>([duration]() -> LazySequence<float>::Next {
        struct State {
            bool started = false;
            bool ended = false;
            float elapsed = 0.0f;
        };
        // Created inside the outer function, so a new enumeration starts again from 0 and does not
        // share progress.
        auto state = std::make_shared<State>();
        return [duration, state]() -> std::optional<float> {
            State& s = *state;
            // A zero or negative duration yields nothing at all, not even the starting 0.
            if (s.ended || duration <= 0.0f) return std::nullopt;
            if (!s.started) {
                s.started = true;
                return 0.0f;
            }
            s.elapsed += engine::Time::deltaTime();
            if (s.elapsed >= duration) s.ended = true;
            return s.elapsed;
        };
    });
}

// The end is included when a step lands on it: 0 to 10 by 4 gives 0, 4, 8, and 0 to 8 by 4 gives
// the same. A positive step is what carries the value past end and stops the sequence.
LazySequence<float> CurveUtils::NewCounter(int start, int end, int step) {
    return LazySequence<float>([=]() -> LazySequence<float>::Next {
        // Wider than int so that adding the step to a value near the int limit does not overflow.
        auto value = std::make_shared<long long>(start);
        return [=]() -> std::optional<float> {
            if (*value > end) return std::nullopt;
            const long long v = *value;
            *value += step;
            return static_cast<float>(v);
        };
    });
}

LazySequence<Vector3> CurveUtils::NewEase(Function ease, Vector3 start, Vector3 end, float duration) {
    return NewEase(std::move(ease), start, end, duration, NewTimer(duration));
}

LazySequence<Vector3> CurveUtils::NewEase(Function ease, Vector3 start, Vector3 end, int slices) {
    // The total is one more than the slice count: with 3 slices it is 4, so a driver value of 2
    // stands at the halfway point.
    return NewEase(std::move(ease), start, end, static_cast<float>(slices + 1), SliceSteps(slices));
}

LazySequence<Vector3> CurveUtils::NewEase(Function ease, Vector3 start, Vector3 end, float total,
                                          LazySequence<float> driver) {
    return LazySequence<Vector3>([=]() -> LazySequence<Vector3>::Next {
        // Taken per enumeration, so each run steps through the driver on its own.
        auto stepper = std::make_shared<LazySequence<float>::Enumerator>(driver.GetEnumerator());
        auto distance = std::make_shared<std::optional<Vector3>>();
        return [=]() -> std::optional<Vector3> {
            if (!*distance) *distance = end - start;
            if (!stepper->MoveNext()) return std::nullopt;
            // The driver value goes to the ease function unclamped, so a timer's last value can
            // exceed total.
            return Ease(ease, start, **distance, stepper->Current(), total);
        };
    });
}

// Eases each axis separately. The second vector is the distance from start, not the end point.
Vector3 CurveUtils::Ease(const Function& ease, Vector3 start, Vector3 distance, float elapsedTime,
                         float duration) {
    return {ease(start.x, distance.x, elapsedTime, duration),
            ease(start.y, distance.y, elapsedTime, duration),
            ease(start.z, distance.z, elapsedTime, duration)};
}

CurveUtils::Function CurveUtils::Ease(EaseType type) {
    using F = float (*)(float, float, float, float);
    // Indexed by the numeric value of EaseType, so the order here must follow the enum; an entry
    // put in the middle would shift all the later ones.
    static constexpr F kTable[] = {
        &EaseFun::Linear,         &EaseFun::EaseInQuad,     &EaseFun::EaseOutQuad,    &EaseFun::EaseInOutQuad,
        &EaseFun::EaseInCubic,    &EaseFun::EaseOutCubic,   &EaseFun::EaseInOutCubic, &EaseFun::EaseInQuart,
        &EaseFun::EaseOutQuart,   &EaseFun::EaseInOutQuart, &EaseFun::EaseInQuint,    &EaseFun::EaseOutQuint,
        &EaseFun::EaseInOutQuint, &EaseFun::EaseInSine,     &EaseFun::EaseOutSine,    &EaseFun::EaseInOutSine,
        &EaseFun::EaseInExpo,     &EaseFun::EaseOutExpo,    &EaseFun::EaseInOutExpo,  &EaseFun::EaseInCirc,
        &EaseFun::EaseOutCirc,    &EaseFun::EaseInOutCirc};
    const int index = static_cast<int>(type);
    // A value outside the table gives an empty Function, which must not be called.
    if (index < 0 || index >= static_cast<int>(std::size(kTable))) return {};
    return kTable[index];
}

// The four overloads differ in two ways: how a node becomes a point, through TransformDotPosition
// or Identity, and whether time or slices drive the curve.
LazySequence<Vector3> CurveUtils::NewBezier(Function ease, std::vector<TransformRef> nodes, float duration) {
    return NewBezier<TransformRef>(std::move(ease), std::move(nodes), &TransformDotPosition, duration,
                                   NewTimer(duration));
}
LazySequence<Vector3> CurveUtils::NewBezier(Function ease, std::vector<TransformRef> nodes, int slices) {
    return NewBezier<TransformRef>(std::move(ease), std::move(nodes), &TransformDotPosition,
                                   static_cast<float>(slices + 1), SliceSteps(slices));
}
LazySequence<Vector3> CurveUtils::NewBezier(Function ease, std::vector<Vector3> nodes, float duration) {
    return NewBezier<Vector3>(std::move(ease), std::move(nodes), &Identity, duration, NewTimer(duration));
}
LazySequence<Vector3> CurveUtils::NewBezier(Function ease, std::vector<Vector3> nodes, int slices) {
    return NewBezier<Vector3>(std::move(ease), std::move(nodes), &Identity, static_cast<float>(slices + 1),
                              SliceSteps(slices));
}

// Repeatedly replaces neighbouring points by a point between them until one is left. It overwrites
// the span, so callers must pass a scratch copy. With an ease that gives half the distance, x
// values 0, 10, 20 become 5, 15 and then 10. A single point is returned unchanged.
Vector3 CurveUtils::Bezier(const Function& ease, std::span<Vector3> points, float elapsedTime,
                           float duration) {
    if (points.empty()) throw std::invalid_argument("CurveUtils.Bezier: no points");
    // The empty check above keeps size() - 1 from wrapping around. The inner loop runs upwards so
    // that points[j + 1] still holds the value of the previous round when it is read.
    for (std::size_t i = points.size() - 1; i >= 1; --i)
        for (std::size_t j = 0; j < i; ++j)
            points[j] = Ease(ease, points[j], points[j + 1] - points[j], elapsedTime, duration);
    return points[0];
}

// Takes no ease function, unlike the other curves.
LazySequence<Vector3> CurveUtils::NewCatmullRom(std::vector<TransformRef> nodes, int slices, bool loop) {
    return NewCatmullRom<TransformRef>(std::move(nodes), &TransformDotPosition, slices, loop);
}
LazySequence<Vector3> CurveUtils::NewCatmullRom(std::vector<Vector3> nodes, int slices, bool loop) {
    return NewCatmullRom<Vector3>(std::move(nodes), &Identity, slices, loop);
}

// Runs from p1 to p2, while p0 and p3 only shape the bend. At u = 0 the weights are 0, 1, 0, 0 and
// at u = 1 they are 0, 0, 1, 0; at u = 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625, which add up
// to 1. The duration must not be zero, since it is the divisor.
Vector3 CurveUtils::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float elapsedTime,
                               float duration) {
    const float u = elapsedTime / duration;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return p0 * (u2 - 0.5f * u3 - 0.5f * u) + p1 * (1.5f * u3 - 2.5f * u2 + 1.0f) +
           p2 * (0.5f * u + 2.0f * u2 - 1.5f * u3) + p3 * (0.5f * u3 - 0.5f * u2);
}

}  // namespace DravikGame
