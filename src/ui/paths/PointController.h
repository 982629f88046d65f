#pragma once
// Catmull-Rom sampling of a path of points: the path padded with an outer
// control point at each end, and points sampled along the spline. Scripts reach
// these through the behaviour component (PointList, Interp).

#include <vector>

#include "engine/math/Vector3.h"

namespace DravikGame {

class PointController {
public:
    // The path with a mirrored control point added at each end (wrapped for a closed path).
    static std::vector<engine::Vector3> PathControlPointGenerator(const std::vector<engine::Vector3>& path);
    // The point at t (0..1) of the spline through pts[1] .. pts[size - 2]. Throws
    // std::out_of_range for a t outside 0..1 or NaN, std::invalid_argument below four points.
    static engine::Vector3 Interp(const std::vector<engine::Vector3>& pts, float t);
    // pointSize x path length points along the path, ending at its last point.
    static std::vector<engine::Vector3> PointList(const std::vector<engine::Vector3>& path, int pointSize);
};

}  // namespace DravikGame
