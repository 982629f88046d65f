#pragma once
// Catmull-Rom sampling of a path of points. For now the three sampling
// operations; the movers that fly along such paths come with them.

#include <vector>

#include "engine/math/Vector3.h"

namespace DravikGame {

class PointController {
public:
    // The path with a mirrored control point added at each end (wrapped for a closed path).
    static std::vector<engine::Vector3> PathControlPointGenerator(const std::vector<engine::Vector3>& path);
    // The point at t (0..1) of the spline through pts[1] .. pts[size - 2].
    static engine::Vector3 Interp(const std::vector<engine::Vector3>& pts, float t);
    // pointSize x path length points along the path, ending at its last point.
    static std::vector<engine::Vector3> PointList(const std::vector<engine::Vector3>& path, int pointSize);
};

}  // namespace DravikGame
