#pragma once
// Shortcuts that make and start the usual tweens on scene objects: moves,
// rotations (Euler angles, interpolated per axis), scales, fades and colours
// of UI graphics and canvas groups, anchored positions of UI rectangles, and
// value tweens through any setter. Each tween has its object as target, so
// destroying the object ends it quietly; Kill(target) stops the object's tweens.

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// How a rotation tween goes from the angles it starts at to its end angles.
enum class RotateMode {
    // The shortest way: each axis turns by its difference wrapped to
    // (-180, 180], so it never turns more than half a turn.
    Fast = 0,
    // Through every degree: each axis goes literally from the start angle (as
    // read, 0..360) to the end angle, more than one turn if need be.
    FastBeyond360 = 1,
};

class Tweens {
public:
    static std::shared_ptr<Tweener<Vector3>> Move(Transform* t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform* t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform* t, Vector2 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> Rotate(Transform* t, Vector3 toEuler, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalRotate(Transform* t, Vector3 toEuler, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalRotate(Transform* t, Vector3 toEuler, float duration,
                                                         RotateMode mode);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* t, Vector3 to, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* t, float to, float duration);
    static std::shared_ptr<Tweener<float>> Fade(Graphic* g, float toAlpha, float duration);
    static std::shared_ptr<Tweener<float>> Fade(CanvasGroup* g, float toAlpha, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(Graphic* g, Color to, float duration);
    // Along waypoints from the current world position (see PathTween).
    static std::shared_ptr<PathTween> Path(Transform* t, std::vector<Vector3> waypoints, float duration,
                                           PathType type = PathType::Linear, int resolution = 10);
    // Turns the transform to face a world point, from its rotation when the tween starts.
    static std::shared_ptr<Tweener<float>> LookAt(Transform* t, Vector3 towards, float duration);
    // Values through a setter; `target`, when given, ends the tween when destroyed.
    static std::shared_ptr<Tweener<float>> Value(float from, float to, float duration,
                                                 std::function<void(float)> setter, Object* target = nullptr);
    static std::shared_ptr<Tweener<Vector3>> Value(Vector3 from, Vector3 to, float duration,
                                                   std::function<void(Vector3)> setter,
                                                   Object* target = nullptr);
    static std::shared_ptr<Tweener<Color>> Value(Color from, Color to, float duration,
                                                 std::function<void(Color)> setter, Object* target = nullptr);
    // A general tween through a getter and a setter.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                          float duration) {
        auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Start(t);
        return t;
    }
    static std::shared_ptr<Sequence> MakeSequence();

    static int Kill(const Object* target, bool complete = false);

private:
    static void Start(const TweenPtr& t);
};

}  // namespace engine
