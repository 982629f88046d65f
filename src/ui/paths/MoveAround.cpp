/*
 * Flies an object to its target in one of two ways. A straight flight is handed to a tween, while
 * a wobbling or orbiting one is driven by Update, which moves the object along the line and its
 * inner bullet around it in local space. Launch draws the radius and directions and picks the way;
 * AroundMove starts the Update flight by recording its start time and place. Both ways finish in
 * Arrive.
 */
#include "ui/paths/MoveAround.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace DravikGame {

using engine::Vector3;

namespace {
constexpr float kPi = 3.1415927f;
}

void MoveAround::Awake() {
    inner_bullet = transform()->Find("inner_bullet");
}

void MoveAround::Launch(Vector3 target) {
    target_position = target;
    radius = engine::Random::Range(radius_min, radius_max);
    // The integer draw runs from -10 to 9, so 11 of its 20 values give -1 and 9 give 1. The signs
    // mirror the motion on x and y.
    random_x = engine::Random::Range(-10, 10) <= 0 ? -1 : 1;
    random_y = engine::Random::Range(-10, 10) <= 0 ? -1 : 1;
    // Turns the object's z axis along the flight, so the bullet's local x and y offsets lie across
    // the line.
    transform()->LookAt(target_position);
    switch (style) {
        case AroundAxis::None:
            LineMove();
            break;
        case AroundAxis::XY:
        case AroundAxis::X:
        case AroundAxis::Y: {
            // A helper point that Wobble keeps slightly ahead of the bullet for it to face. It
            // shares the object as parent, so its local positions are in the bullet's space.
            engine::GameObject* follow = engine::GameObject::Create("inner_follow");
            follow->transform()->SetParent(transform(), false);
            inner_follow = follow->transform();
            AroundMove();
            break;
        }
        case AroundAxis::Rotation:
            // Rotation first moves the bullet out to the orbit while the object waits, taking that
            // time from the flight: with time 1 and around_init_percent 0.1, the lead-in lasts 0.1
            // and the flight 0.9. The end point (0, radius * random_y) is where Orbit puts the
            // bullet at progress 0, so the motion joins without a jump.
            if (inner_bullet && around_init_percent > 0.0f) {
                const float full = time;
                time = (1.0f - around_init_percent) * time;
                engine::Ref<MoveAround> self(this);
                engine::Tweens::LocalMove(inner_bullet.Get(),
                                          Vector3(0.0f, radius * static_cast<float>(random_y), 0.0f),
                                          around_init_percent * full)
                    ->OnComplete([self] {
                        if (MoveAround* m = self.Get()) m->AroundMove();
                    });
            } else {
                AroundMove();
            }
            break;
    }
}

// Copies the settings only. The target, the callback and the state of a running flight stay as
// they are in other.
void MoveAround::CopyTo(MoveAround& other) const {
    other.style = style;
    other.time = time;
    other.radius_min = radius_min;
    other.radius_max = radius_max;
    other.radius_weaken = radius_weaken;
    other.cycle = cycle;
    other.orbit_percent = orbit_percent;
    other.around_init_percent = around_init_percent;
}

// Leaves running unset, so Update does not move the object against the tween.
void MoveAround::LineMove() {
    engine::Ref<MoveAround> self(this);
    engine::Tweens::Move(transform(), target_position, time)
        ->SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (MoveAround* m = self.Get()) m->Arrive();
        });
}

void MoveAround::AroundMove() {
    if (cycle == 0 || orbit_percent == 0.0f) {
        LineMove();
        return;
    }
    running = true;
    running_around_axis = true;
    // Taken here and not in Launch, so that a Rotation lead-in does not count as flight time.
    start_time = engine::Time::time();
    start_position = transform()->position();
}

void MoveAround::Update() {
    if (!running || style == AroundAxis::None || static_cast<int>(style) > 4) return;
    move_cur_percent = (engine::Time::time() - start_time) / time;
    // Only the position is clamped. The raw percentage is kept, and a frame that passes 1 lands
    // exactly on the target and then arrives.
    transform()->set_position(
        Vector3::Lerp(start_position, target_position, std::clamp(move_cur_percent, 0.0f, 1.0f)));
    if (inner_bullet && running_around_axis) {
        const float p = Progress();
        if (style == AroundAxis::Rotation)
            Orbit(p);
        else
            Wobble(p);
    }
    if (move_cur_percent >= 1.0f) Arrive();
}

// Rescales the flight so that the wobble completes within orbit_percent of it. With orbit_percent
// 0.5, a flight at 0.25 gives 0.5; at 0.6 it gives 1 and clears the flag, so the caller places the
// bullet one last time. With orbit_percent 1 the flight's own progress is returned.
float MoveAround::Progress() {
    float p = move_cur_percent;
    if (orbit_percent < 1.0f) {
        if (p < orbit_percent) {
            p = p / orbit_percent;
        } else {
            p = 1.0f;
            running_around_axis = false;
        }
    }
    return p;
}

// Puts the bullet on a circle, starting on the y axis. With radius 1, cycle 1 and radius_weaken,
// progress 0.25 gives r 0.75 and a quarter turn, so the bullet sits at x 0.75 * random_x, y about
// 0. Once the radius is used up, the bullet stays where it was last put.
void MoveAround::Orbit(float p) {
    const float r = RadiusAt(p);
    if (r <= 0.0f) {
        running_around_axis = false;
        return;
    }
    const float a = p * kPi * 2.0f * static_cast<float>(cycle);
    const Vector3 local = inner_bullet->localPosition();
    inner_bullet->set_localPosition({r * std::sin(a) * static_cast<float>(random_x),
                                     r * std::cos(a) * static_cast<float>(random_y), local.z});
}

// Swings the bullet along a sine on the chosen axes; the other axis keeps its local value. With
// radius 1, cycle 1 and radius_weaken, progress 0.25 gives an offset of 0.75. When the radius
// reaches 0 the offset is 0 too, which brings the bullet back to the line for good.
void MoveAround::Wobble(float p) {
    Vector3 local = inner_bullet->localPosition();
    next_position = local;
    const float r = RadiusAt(p);
    float v = 0.0f;
    if (r > 0.0f)
        v = r * std::sin(p * kPi * 2.0f * static_cast<float>(cycle));
    else
        running_around_axis = false;
    const float rx = static_cast<float>(random_x), ry = static_cast<float>(random_y);
    if (style == AroundAxis::XY || style == AroundAxis::X) local.x = v * rx;
    if (style == AroundAxis::XY || style == AroundAxis::Y) local.y = v * ry;
    inner_bullet->set_localPosition(local);

    // Works out the same swing 0.01 of progress later, so that the bullet can face the way it is
    // heading.
    const float ahead = p + 0.01f;
    const float r2 = RadiusAt(ahead);
    const float v2 = r2 > 0.0f ? r2 * std::sin(ahead * kPi * 2.0f * static_cast<float>(cycle)) : 0.0f;
    if (style == AroundAxis::XY || style == AroundAxis::X) next_position.x = v2 * rx;
    if (style == AroundAxis::XY || style == AroundAxis::Y) next_position.y = v2 * ry;
    next_position.z = 0.05f;
    if (inner_follow) {
        inner_follow->set_localPosition({next_position.x, next_position.y, 0.05f});
        // LookAt takes a world position, so the helper is moved in local space first and then read
        // back in world space.
        inner_bullet->LookAt(inner_follow->position());
    }
}

}  // namespace DravikGame
