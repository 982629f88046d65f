/*
 * Starts a tween that carries the object to its target, either straight or through a list of
 * waypoints, and calls Arrive when it completes. Each launch works out the waypoints afresh from
 * the object's current position.
 */
#include "ui/paths/MoveCurve.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/motion/CurveUtils.h"
#include "ui/motion/EaseFun.h"

namespace DravikGame {

using engine::Vector3;

void MoveCurve::Launch(Vector3 target) {
    // Must be set before CalcBezierPoints, which reads the target from this field.
    target_position = target;
    engine::Transform* t = transform();
    engine::Ref<MoveCurve> self(this);
    if (style == LineStyle::Line) {
        t->LookAt(target_position);
        engine::Tweens::Move(t, target_position, time)->SetEase(engine::Ease::Linear).OnComplete([self] {
            if (MoveCurve* m = self.Get()) m->Arrive();
        });
    } else if (style == LineStyle::Bezier) {
        const std::vector<Vector3> waypoints = CalcBezierPoints();
        auto path = engine::Tweens::Path(
            t, waypoints, time, use_bezier_mode ? engine::PathType::Linear : engine::PathType::CatmullRom, 5);
        // The callback runs after Launch has returned, so it holds its own copy of the waypoints.
        // The last waypoint has no successor, and there the object keeps its heading.
        path->OnWaypointChange([self, waypoints](int i) {
            MoveCurve* m = self.Get();
            if (m != nullptr && i + 1 < static_cast<int>(waypoints.size()))
                engine::Tweens::LookAt(m->transform(), waypoints[static_cast<std::size_t>(i) + 1], 0.1f);
        });
        path->SetEase(engine::Ease::InOutCubic).OnComplete([self] {
            if (MoveCurve* m = self.Get()) m->Arrive();
        });
    }
}

// Copies the settings only. The pointer to the samples is copied, so a change made inside the list
// shows in both movers.
void MoveCurve::CopyTo(MoveCurve& other) const {
    other.style = style;
    other.time = time;
    other.sample_points = sample_points;
    other.use_bezier_mode = use_bezier_mode;
    other.bezier_sample_count = bezier_sample_count;
}

// For a flight from (0, 0, 0) to (10, 0, 0), a sample of x_percent 0.5 and y_percent 0.2 gives (5,
// 2, 0). Samples stay in list order and are not sorted along the line. The pointer to the samples
// must not be null.
std::vector<Vector3> MoveCurve::CalcBezierPoints() const {
    const Vector3 s = transform()->position();
    const Vector3 e = target_position;
    const float length = (e - s).magnitude();
    std::vector<Vector3> points{s};
    for (const BetweenSample& sample : *sample_points) {
        Vector3 p = s + (e - s) * sample.x_percent;
        p.y += length * sample.y_percent;
        points.push_back(p);
    }
    points.push_back(e);
    if (use_bezier_mode)
        return CurveUtils::NewBezier(&EaseFun::Linear, points, bezier_sample_count).Take(SIZE_MAX);
    return points;
}

}  // namespace DravikGame
