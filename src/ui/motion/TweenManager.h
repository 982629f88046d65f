#pragma once
// Value tweens for scripts: a plain value (a double, a BigNum, a vector of 2, 3 or
// 4 floats) runs from a start value to a target value over a duration with an
// ease; `process` receives every intermediate value, and at the end `complete`
// runs, then `complete1`. The tween belongs to the engine's tween runner; its
// handle is returned, so a caller may kill or complete it. The class holds no
// state: each tween keeps its own capture. A BigNum runs as a double (both ends
// through ToNum) and reaches `process` as a new BigNum per step, so values past
// a double's exact range lose their low digits. Main thread.

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "framework/values/BigNum.h"

class TweenManager : public engine::Behaviour {
public:
    using Done = std::function<void()>;
    template <class T>
    using Process = std::function<void(T)>;
    using BigNum = ::BigNum;

    static engine::TweenPtr Tavrel(engine::Vector3 StartValue, engine::Vector3 targetValue, float duration,
                                   Process<engine::Vector3> process, Done complete = {},
                                   engine::Ease Type = engine::Ease::Linear, Done complete1 = {});
    static engine::TweenPtr Tavrel(engine::Vector2 StartValue, engine::Vector2 targetValue, float duration,
                                   Process<engine::Vector2> process, Done complete = {},
                                   engine::Ease Type = engine::Ease::Linear, Done complete1 = {});
    static engine::TweenPtr Tavrel(engine::Vector4 StartValue, engine::Vector4 targetValue, float duration,
                                   Process<engine::Vector4> process, Done complete = {},
                                   engine::Ease Type = engine::Ease::Linear, Done complete1 = {});
    static engine::TweenPtr Tavrel(double StartValue, double targetValue, float duration,
                                   Process<double> process, Done complete = {},
                                   engine::Ease Type = engine::Ease::Linear, Done complete1 = {});
    static engine::TweenPtr Tavrel(const BigNum& StartValue, const BigNum& targetValue, float duration,
                                   Process<const BigNum&> process, Done complete = {},
                                   engine::Ease Type = engine::Ease::Linear, Done complete1 = {});

    // Takes the double overload's arguments and does nothing (kept for the scripts that call it).
    static void TavrelDouble(double StartValue, double targetValue, float duration, Process<double> process,
                             Done complete = {}, engine::Ease Type = engine::Ease::Linear,
                             Done complete1 = {});
};
