#include "ui/motion/TweenManager.h"

#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"

namespace {

// What one tween keeps: its start value and the completion functions.
template <class T>
struct Capture {
    T start;
    TweenManager::Done complete;
    TweenManager::Done complete1;
};

template <class T, class P>
engine::TweenPtr Run(
    T start, T target, float duration, P process, TweenManager::Done complete, engine::Ease type,
    TweenManager::Done complete1, std::function<void(const P&, T)> deliver = [](const P& p, T v) { p(v); }) {
    auto capture = std::make_shared<Capture<T>>(Capture<T>{start, std::move(complete), std::move(complete1)});
    auto tween = engine::Tweens::To<T>([capture] { return capture->start; },
                                       [process = std::move(process), deliver = std::move(deliver)](T value) {
                                           if (process) deliver(process, value);
                                       },
                                       target, duration);
    tween->OnComplete([capture] {
        if (capture->complete) capture->complete();
        if (capture->complete1) capture->complete1();
    });
    tween->SetEase(type);
    return tween;
}

}  // namespace

engine::TweenPtr TweenManager::Tavrel(engine::Vector3 s, engine::Vector3 t, float d,
                                      Process<engine::Vector3> p, Done c, engine::Ease e, Done c1) {
    return Run<engine::Vector3>(s, t, d, std::move(p), std::move(c), e, std::move(c1));
}
engine::TweenPtr TweenManager::Tavrel(engine::Vector2 s, engine::Vector2 t, float d,
                                      Process<engine::Vector2> p, Done c, engine::Ease e, Done c1) {
    return Run<engine::Vector2>(s, t, d, std::move(p), std::move(c), e, std::move(c1));
}
engine::TweenPtr TweenManager::Tavrel(engine::Vector4 s, engine::Vector4 t, float d,
                                      Process<engine::Vector4> p, Done c, engine::Ease e, Done c1) {
    return Run<engine::Vector4>(s, t, d, std::move(p), std::move(c), e, std::move(c1));
}
engine::TweenPtr TweenManager::Tavrel(double s, double t, float d, Process<double> p, Done c, engine::Ease e,
                                      Done c1) {
    return Run<double>(s, t, d, std::move(p), std::move(c), e, std::move(c1));
}
engine::TweenPtr TweenManager::Tavrel(const BigNum& s, const BigNum& t, float d, Process<const BigNum&> p,
                                      Done c, engine::Ease e, Done c1) {
    return Run<double, Process<const BigNum&>>(
        s.ToNum(), t.ToNum(), d, std::move(p), std::move(c), e, std::move(c1),
        [](const Process<const BigNum&>& process, double value) { process(BigNum(value)); });
}

void TweenManager::TavrelDouble(double, double, float, Process<double>, Done, engine::Ease, Done) {}
