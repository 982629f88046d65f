#pragma once
// Flies its object to the target along a straight line while its child
// "inner_bullet" wobbles across the line (XY, X, Y) or orbits around it
// (Rotation), over the first orbit_percent of the flight, with a radius drawn at
// launch that shrinks to 0 when radius_weaken is set. None flies straight; so do
// the other styles when cycle or orbit_percent is 0. Without an inner bullet the
// object flies straight along the line. Random draws come from the engine's
// random source.

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "ui/paths/BaseMove.h"

namespace DravikGame {

enum class AroundAxis { None = 0, XY = 1, X = 2, Y = 3, Rotation = 4 };

// A plain record of wobble settings; nothing uses it.
struct AroundArgs {
    float radius_min = 0.0f;
    float radius_max = 0.0f;
    float speed = 0.0f;
    AroundAxis style = AroundAxis::None;
};

class MoveAround : public BaseMove {
public:
    AroundAxis style = AroundAxis::None;
    float time = 1.0f;
    float radius_min = 0.5f;
    float radius_max = 1.0f;
    float orbit_percent = 1.0f;
    int cycle = 1;
    bool radius_weaken = true;
    float around_init_percent = 0.1f;
    float radius = 0.0f;
    bool running = false;
    engine::Vector3 start_position;
    engine::Vector3 next_position;
    float start_time = 0.0f;
    engine::Ref<engine::Transform> inner_bullet;
    float move_cur_percent = 0.0f;
    bool running_around_axis = true;
    engine::Ref<engine::Transform> inner_follow;
    int random_x = 1;
    int random_y = 1;

    void Launch(engine::Vector3 target) override;
    void CopyTo(MoveAround& other) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void LineMove();
    void AroundMove();
    // The wobble progress of this step (clearing running_around_axis past orbit_percent).
    float Progress();
    float RadiusAt(float p) const { return radius_weaken ? (1.0f - p) * radius : radius; }
    void Orbit(float p);
    void Wobble(float p);
};

}  // namespace DravikGame
