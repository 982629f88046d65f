#pragma once
// Lazy sequences and point functions for interpolating positions: a timer and a
// counter that drive the steps, an eased line between two points, an eased Bezier
// curve through any number of control points, and a Catmull-Rom spline through a
// list of nodes, open or looping. Nodes may be points or transforms; a
// transform's world position is read anew at every step, so a curve through
// moving objects follows them (a destroyed transform throws the engine's
// missing-reference error). No state; the timer reads the frame time, so
// sequences are stepped on the main thread.

#include <functional>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "ui/motion/LazySequence.h"

namespace DravikGame {

class CurveUtils {
public:
    // (start, distance, elapsed, duration) -> value; every EaseFun function fits.
    using Function = std::function<float(float, float, float, float)>;
    template <class T>
    using ToVector3 = std::function<engine::Vector3(const T&)>;
    using TransformRef = engine::Ref<engine::Transform>;

    enum class EaseType {
        Linear = 0,
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseInQuart,
        EaseOutQuart,
        EaseInOutQuart,
        EaseInQuint,
        EaseOutQuint,
        EaseInOutQuint,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseInCirc,
        EaseOutCirc,
        EaseInOutCirc
    };

    static engine::Vector3 Identity(const engine::Vector3& v) { return v; }
    static engine::Vector3 TransformDotPosition(const TransformRef& t) { return t->position(); }

    // 0, then the running sum of the frame times while below `duration`, then the first
    // sum that reaches it (unclamped). Nothing when duration <= 0.
    static LazySequence<float> NewTimer(float duration);
    // start, start + step, ... while <= end (end included).
    static LazySequence<float> NewCounter(int start, int end, int step);

    static LazySequence<engine::Vector3> NewEase(Function ease, engine::Vector3 start, engine::Vector3 end,
                                                 float duration);
    // slices + 2 points, from start to end inclusive.
    static LazySequence<engine::Vector3> NewEase(Function ease, engine::Vector3 start, engine::Vector3 end,
                                                 int slices);
    static LazySequence<engine::Vector3> NewEase(Function ease, engine::Vector3 start, engine::Vector3 end,
                                                 float total, LazySequence<float> driver);
    // ease applied to each component separately.
    static engine::Vector3 Ease(const Function& ease, engine::Vector3 start, engine::Vector3 distance,
                                float elapsedTime, float duration);
    // The EaseFun function of that number; empty for any other value.
    static Function Ease(EaseType type);

    static LazySequence<engine::Vector3> NewBezier(Function ease, std::vector<TransformRef> nodes,
                                                   float duration);
    static LazySequence<engine::Vector3> NewBezier(Function ease, std::vector<TransformRef> nodes,
                                                   int slices);
    static LazySequence<engine::Vector3> NewBezier(Function ease, std::vector<engine::Vector3> nodes,
                                                   float duration);
    static LazySequence<engine::Vector3> NewBezier(Function ease, std::vector<engine::Vector3> nodes,
                                                   int slices);
    // Nothing for fewer than 2 nodes; else per step the nodes' current points, then Bezier.
    template <class T>
    static LazySequence<engine::Vector3> NewBezier(Function ease, std::vector<T> nodes,
                                                   ToVector3<T> toVector3, float maxStep,
                                                   LazySequence<float> steps);
    // The eased de Casteljau construction, in place on `points` (non-empty); the result is points[0].
    static engine::Vector3 Bezier(const Function& ease, std::span<engine::Vector3> points, float elapsedTime,
                                  float duration);

    static LazySequence<engine::Vector3> NewCatmullRom(std::vector<TransformRef> nodes, int slices,
                                                       bool loop);
    static LazySequence<engine::Vector3> NewCatmullRom(std::vector<engine::Vector3> nodes, int slices,
                                                       bool loop);
    // The first node, then slices + 1 points per segment ending on its end node; a looping
    // sequence never ends. Nothing for fewer than 2 nodes.
    template <class T>
    static LazySequence<engine::Vector3> NewCatmullRom(std::vector<T> nodes, ToVector3<T> toVector3,
                                                       int slices, bool loop);
    static engine::Vector3 CatmullRom(engine::Vector3 previous, engine::Vector3 start, engine::Vector3 end,
                                      engine::Vector3 next, float elapsedTime, float duration);

private:
    // The step drivers of the convenience overloads.
    static LazySequence<float> SliceSteps(int slices) { return NewCounter(0, slices + 1, 1); }
};

template <class T>
LazySequence<engine::Vector3> CurveUtils::NewBezier(Function ease, std::vector<T> nodes,
                                                    ToVector3<T> toVector3, float maxStep,
                                                    LazySequence<float> steps) {
    return LazySequence<engine::Vector3>([=]() -> LazySequence<engine::Vector3>::Next {
        if (nodes.size() < 2) return [] { return std::optional<engine::Vector3>(); };
        auto stepper = std::make_shared<typename LazySequence<float>::Enumerator>(steps.GetEnumerator());
        auto work = std::make_shared<std::vector<engine::Vector3>>(nodes.size());
        return [=]() -> std::optional<engine::Vector3> {
            if (!stepper->MoveNext()) return std::nullopt;
            for (std::size_t i = 0; i < nodes.size(); ++i) (*work)[i] = toVector3(nodes[i]);
            return Bezier(ease, *work, stepper->Current(), maxStep);
        };
    });
}

template <class T>
LazySequence<engine::Vector3> CurveUtils::NewCatmullRom(std::vector<T> nodes, ToVector3<T> toVector3,
                                                        int slices, bool loop) {
    return LazySequence<engine::Vector3>([=]() -> LazySequence<engine::Vector3>::Next {
        if (nodes.size() < 2) return [] { return std::optional<engine::Vector3>(); };
        struct State {
            bool first = true;
            int current = 0;
            int step = 0;  // 0: the segment's points are still to come
        };
        auto state = std::make_shared<State>();
        const int last = static_cast<int>(nodes.size()) - 1;
        const int stepCount = slices + 1;
        return [=]() -> std::optional<engine::Vector3> {
            State& s = *state;
            const auto point = [&](int i) { return toVector3(nodes[static_cast<std::size_t>(i)]); };
            if (s.first) {
                s.first = false;
                return point(0);
            }
            if (s.step >= stepCount || stepCount < 1) {
                if (stepCount < 1) return std::nullopt;
                s.step = 0;
                ++s.current;
            }
            if (loop && s.current > last) s.current = 0;
            if (!loop && s.current >= last) return std::nullopt;
            const int previous = s.current == 0 ? (loop ? last : 0) : s.current - 1;
            const int start = s.current;
            const int end = s.current == last ? (loop ? 0 : s.current) : s.current + 1;
            const int next = end == last ? (loop ? 0 : end) : end + 1;
            ++s.step;
            return CatmullRom(point(previous), point(start), point(end), point(next),
                              static_cast<float>(s.step), static_cast<float>(stepCount));
        };
    });
}

}  // namespace DravikGame
