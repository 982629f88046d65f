#pragma once
// A tween that moves a transform's world position along a path: from where the
// transform is when the tween starts, through the waypoints in order. The path is
// straight segments (Linear) or a Catmull-Rom spline through the points
// (CatmullRom, the end points doubled as their outer controls), sampled with
// `resolution` pieces per segment; the eased progress runs at constant speed over
// the sampled length. OnWaypointChange hears the index (into the waypoints) of
// each waypoint the transform reaches, in order, once each.

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class PathType { Linear = 0, CatmullRom = 1 };

class PathTween final : public Tween {
public:
    PathTween(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type,
              int resolution);

    PathTween& OnWaypointChange(std::function<void(int)> callback) {
        onWaypoint_ = std::move(callback);
        return *this;
    }
    // The sampled path once started: the start point first.
    const std::vector<Vector3>& samples() const { return samples_; }
    float pathLength() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

protected:
    void Startup() override;
    void Render(float position, int loop, float eased) override;

private:
    Ref<Transform> transform_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;         // arc length at each sample
    std::vector<float> waypointLength_;  // arc length at each waypoint
    int reached_ = -1;
    std::function<void(int)> onWaypoint_;
};

}  // namespace engine
