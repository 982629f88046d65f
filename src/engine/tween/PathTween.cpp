/*
 * Samples the path into points with a running arc length, then places the transform by distance
 * travelled. Tween::Goto runs Startup once before the first Render, which relies on the lists
 * built there: lengths_ matches samples_ index by index, and waypointLength_ matches the
 * waypoints.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}
}  // namespace

PathTween::PathTween(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type,
                     int resolution)
    : Tween(duration),
      transform_(target),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(resolution, 1)) {
    // Lets the base class end the tween when the transform is destroyed.
    SetTarget(target);
}

void PathTween::Startup() {
    Transform* t = transform_.Get();
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(t != nullptr ? t->position() : Vector3());
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    samples_.assign(1, points.front());
    waypointLength_.clear();
    std::vector<std::size_t> waypointSample;
    // Without waypoints this is 0: the loop is skipped and the path is the start point alone, with
    // length 0.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vector3 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const Vector3 p3 = points[i + 1 == last ? last : i + 2];
        // Three waypoints at resolution 10 give 31 samples as a spline, 4 as straight lines.
        const int pieces = type_ == PathType::CatmullRom ? resolution_ : 1;
        for (int k = 1; k <= pieces; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(pieces);
            // The last piece stores p2 itself, so rounding cannot move a waypoint.
            samples_.push_back(k == pieces ? p2 : CatmullRom(p0, p1, p2, p3, u));
        }
        waypointSample.push_back(samples_.size() - 1);
    }
    lengths_.assign(1, 0.0f);
    for (std::size_t i = 1; i < samples_.size(); ++i)
        lengths_.push_back(lengths_.back() + Vector3::Distance(samples_[i - 1], samples_[i]));
    for (std::size_t s : waypointSample) waypointLength_.push_back(lengths_[s]);
    reached_ = -1;
}

void PathTween::Render(float, int, float eased) {
    Transform* t = transform_.Get();
    if (t == nullptr || samples_.empty()) return;
    const float total = lengths_.back();
    // Overshooting eases are held at the ends of the path.
    const float along = std::clamp(eased, 0.0f, 1.0f) * total;
    Vector3 at = samples_.back();
    if (total > 0.0f && along < total) {
        // As lengths_ starts at 0 and along is below total, the result is neither the first entry
        // nor the end. With lengths 0, 2, 5 and along 3, i is 2 and f is 1/3.
        const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), along);
        const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());  // first sample past `along`
        const float span = lengths_[i] - lengths_[i - 1];
        const float f = span > 0.0f ? (along - lengths_[i - 1]) / span : 0.0f;
        at = samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
    }
    t->set_position(at);
    // Every waypoint passed since the last step, in order.
    while (reached_ + 1 < static_cast<int>(waypointLength_.size()) &&
           waypointLength_[static_cast<std::size_t>(reached_ + 1)] <= along) {
        // Never goes back during play, so later loops do not report a waypoint again.
        ++reached_;
        if (onWaypoint_) onWaypoint_(reached_);
    }
}

}  // namespace engine
