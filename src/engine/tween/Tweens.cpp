/*
 * Builds tweens out of small functions that read and write one property of a scene object, and
 * hands them to TweenManager, which advances them from its next pass. Most shortcuts for scene
 * objects go through Over, which keeps the object behind a checked handle, while LookAt and Path
 * build their tweens themselves. The start value is read later, in Tweener::Startup, so a caller
 * can still use From or SetRelative on the returned pointer. The Value overloads have a fixed
 * start instead and write through the caller's setter.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

namespace {
// A getter and setter pair over a checked handle: a gone object reads as the default and takes nothing.
template <class O, class T, class G, class S>
std::shared_ptr<Tweener<T>> Over(O* obj, T to, float duration, G get, S set) {
    // Both lambdas below capture this handle and not the raw pointer, because the tween is shared
    // and may still be held or run after the object is destroyed.
    Ref<O> ref(obj);
    auto t = std::make_shared<Tweener<T>>(
        [ref, get]() -> T {
            O* o = ref.Get();
            return o != nullptr ? get(*o) : T{};
        },
        [ref, set](T v) {
            if (O* o = ref.Get()) set(*o, v);
        },
        to, duration);
    t->SetTarget(obj);
    return t;
}
}  // namespace

void Tweens::Start(const TweenPtr& t) {
    TweenManager::Add(t);
}

// The current position is not read here but when the tween starts, so a move that waits out a
// delay sets off from wherever the object is by then.
std::shared_ptr<Tweener<Vector3>> Tweens::Move(Transform* tr, Vector3 to, float duration) {
    auto t = Over(
        tr, to, duration, [](Transform& o) { return o.position(); },
        [](Transform& o, Vector3 v) { o.set_position(v); });
    Start(t);
    return t;
}

std::shared_ptr<PathTween> Tweens::Path(Transform* tr, std::vector<Vector3> waypoints, float duration,
                                        PathType type, int resolution) {
    auto t = std::make_shared<PathTween>(tr, std::move(waypoints), duration, type, resolution);
    Start(t);
    return t;
}

std::shared_ptr<Tweener<float>> Tweens::LookAt(Transform* tr, Vector3 towards, float duration) {
    Ref<Transform> ref(tr);
    struct Turn {
        bool started = false;
        Quaternion from, to;
    };
    // The state sits behind a shared pointer because std::function copies its callable and calls
    // it as const: a Turn captured by value could not be changed by this lambda, and copies of the
    // setter would not share it.
    auto turn = std::make_shared<Turn>();
    auto t = std::make_shared<Tweener<float>>(
        [] { return 0.0f; },
        [ref, turn, towards](float progress) {
            Transform* o = ref.Get();
            if (o == nullptr) return;
            // The rotation and the direction are fixed at the first value set, not when LookAt is
            // called. Later calls reuse them, so if the object moves during the turn, the end
            // rotation is not recomputed.
            if (!turn->started) {
                turn->started = true;
                turn->from = o->rotation();
                const Vector3 direction = towards - o->position();
                // A target point that coincides with the object gives no direction to look in, so
                // the turn then ends at the rotation it began with.
                turn->to = direction.magnitude() > 1e-6f ? Quaternion::LookRotation(direction) : turn->from;
            }
            // The tween itself only carries a progress from 0 to 1. Blending the two stored
            // quaternions by it turns along one arc, instead of mixing Euler angles per axis.
            o->set_rotation(Quaternion::Slerp(turn->from, turn->to, progress));
        },
        1.0f, duration);
    t->SetTarget(tr);
    Start(t);
    return t;
}

std::shared_ptr<Tweener<Vector3>> Tweens::LocalMove(Transform* tr, Vector3 to, float duration) {
    auto t = Over(
        tr, to, duration, [](Transform& o) { return o.localPosition(); },
        [](Transform& o, Vector3 v) { o.set_localPosition(v); });
    Start(t);
    return t;
}

std::shared_ptr<Tweener<Vector2>> Tweens::AnchorPos(RectTransform* tr, Vector2 to, float duration) {
    auto t = Over(
        tr, to, duration, [](RectTransform& o) { return o.anchoredPosition(); },
        [](RectTransform& o, Vector2 v) { o.set_anchoredPosition(v); });
    Start(t);
    return t;
}

// The angles are mixed as plain numbers with no wrapping: from a y of 350 to a y of 10 the object
// turns back through 340 degrees, not forward through 20.
std::shared_ptr<Tweener<Vector3>> Tweens::Rotate(Transform* tr, Vector3 toEuler, float duration) {
    auto t = Over(
        tr, toEuler, duration, [](Transform& o) { return o.eulerAngles(); },
        [](Transform& o, Vector3 v) { o.set_eulerAngles(v); });
    Start(t);
    return t;
}

std::shared_ptr<Tweener<Vector3>> Tweens::LocalRotate(Transform* tr, Vector3 toEuler, float duration) {
    auto t = Over(
        tr, toEuler, duration, [](Transform& o) { return o.localEulerAngles(); },
        [](Transform& o, Vector3 v) { o.set_localEulerAngles(v); });
    Start(t);
    return t;
}

std::shared_ptr<Tweener<Vector3>> Tweens::LocalRotate(Transform* tr, Vector3 toEuler, float duration,
                                                      RotateMode mode) {
    auto t = Over(
        tr, toEuler, duration, [](Transform& o) { return o.localEulerAngles(); },
        [](Transform& o, Vector3 v) { o.set_localEulerAngles(v); });
    // FastBeyond360 needs no adjustment, so it acts like the overload without a mode. For Fast the
    // end is rewritten once the real start angles are known, which is why this is a callback and
    // not done here.
    if (mode == RotateMode::Fast) {
        t->OnStartValues([](Vector3& start, Vector3& end) {
            auto shortest = [](float from, float to) {
                // fmod keeps the sign and leaves a difference between -360 and 360, so one
                // correction is enough. From 350 to 10 the difference is -340, which becomes 20,
                // and the end is 370. From 10 to 350 it is 340, which becomes -20, and the end is
                // -10. Startup applies a relative end before this, so a relative turn of 720 gives
                // a difference of 0 and no turn.
                float d = std::fmod(to - from, 360.0f);
                if (d > 180.0f) d -= 360.0f;
                if (d <= -180.0f) d += 360.0f;
                return from + d;
            };
            end = {shortest(start.x, end.x), shortest(start.y, end.y), shortest(start.z, end.z)};
        });
    }
    Start(t);
    return t;
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* tr, Vector3 to, float duration) {
    auto t = Over(
        tr, to, duration, [](Transform& o) { return o.localScale(); },
        [](Transform& o, Vector3 v) { o.set_localScale(v); });
    Start(t);
    return t;
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* tr, float to, float duration) {
    return Scale(tr, Vector3(to, to, to), duration);
}

std::shared_ptr<Tweener<float>> Tweens::Fade(Graphic* g, float toAlpha, float duration) {
    auto t = Over(
        g, toAlpha, duration, [](Graphic& o) { return o.alpha(); },
        [](Graphic& o, float v) { o.set_alpha(v); });
    Start(t);
    return t;
}

std::shared_ptr<Tweener<float>> Tweens::Fade(CanvasGroup* g, float toAlpha, float duration) {
    auto t = Over(
        g, toAlpha, duration, [](CanvasGroup& o) { return o.alpha; },
        [](CanvasGroup& o, float v) { o.alpha = v; });
    Start(t);
    return t;
}

std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Graphic* g, Color to, float duration) {
    auto t = Over(
        g, to, duration, [](Graphic& o) { return o.color(); }, [](Graphic& o, Color v) { o.set_color(v); });
    Start(t);
    return t;
}

namespace {
// The getter returns the captured `from`, so the start does not depend on any object. Without a
// target no object's destruction ends the tween, so whatever the setter refers to must stay alive
// as long as the tween can run.
template <class T>
std::shared_ptr<Tweener<T>> ValueTween(T from, T to, float duration, std::function<void(T)> setter,
                                       Object* target) {
    auto t = std::make_shared<Tweener<T>>([from] { return from; }, std::move(setter), to, duration);
    if (target != nullptr) t->SetTarget(target);
    TweenManager::Add(t);
    return t;
}
}  // namespace

std::shared_ptr<Tweener<float>> Tweens::Value(float from, float to, float duration,
                                              std::function<void(float)> setter, Object* target) {
    return ValueTween(from, to, duration, std::move(setter), target);
}
std::shared_ptr<Tweener<Vector3>> Tweens::Value(Vector3 from, Vector3 to, float duration,
                                                std::function<void(Vector3)> setter, Object* target) {
    return ValueTween(from, to, duration, std::move(setter), target);
}
std::shared_ptr<Tweener<Color>> Tweens::Value(Color from, Color to, float duration,
                                              std::function<void(Color)> setter, Object* target) {
    return ValueTween(from, to, duration, std::move(setter), target);
}

// The sequence is handed over while still empty. It first runs in the manager's next pass, which
// leaves the caller time to fill it after this returns.
std::shared_ptr<Sequence> Tweens::MakeSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Add(s);
    return s;
}

// Reaches only the tweens of the current player loop, as TweenManager::Kill does, and returns how
// many were killed.
int Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::Kill(target, complete);
}

}  // namespace engine
