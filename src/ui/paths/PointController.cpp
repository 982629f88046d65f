/*
 * Pads a path with outer control points, then evaluates a uniform Catmull-Rom cubic on them.
 * PointList pads once and samples the result, while Interp expects points that are already padded:
 * a raw path given to it would use its first and last points for tangents only. Nothing is kept
 * between calls.
 */
#include "ui/paths/PointController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/Convert.h"

namespace DravikGame {

using engine::Vector3;

std::vector<Vector3> PointController::PathControlPointGenerator(const std::vector<Vector3>& path) {
    const std::size_t n = path.size();
    if (n < 2) throw std::invalid_argument("PointController: a path needs at least two points");
    std::vector<Vector3> pts(n + 2);
    std::copy(path.begin(), path.end(), pts.begin() + 1);
    pts[0] = pts[1] + (pts[1] - pts[2]);
    pts[n + 1] = pts[n] + (pts[n] - pts[n - 1]);
    // A path whose first and last points compare equal is closed, so the outer points come from
    // the far side and the tangents agree at the seam. For A, B, C, A the padding is C in front
    // and B behind.
    if (pts[1] == pts[n]) {
        pts[0] = pts[n - 1];
        pts[n + 1] = pts[2];
    }
    return pts;
}

Vector3 PointController::Interp(const std::vector<Vector3>& pts, float t) {
    if (pts.size() < 4)
        throw std::invalid_argument("PointController.Interp: needs at least four control points");
    // Scripts hand their own t in: one outside 0..1 (or NaN) would read beside the array.
    if (!(t >= 0.0f && t <= 1.0f)) throw std::out_of_range("PointController.Interp: t is outside 0..1");
    const int sections = static_cast<int>(pts.size()) - 3;
    // At t = 1 the floor equals sections; the clamp keeps the last segment and u becomes 1. With 6
    // points and t = 0.5, i is 1 and u is 0.5.
    const int i = std::min(engine::convert::FloorToInt(t * static_cast<float>(sections)), sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(i);
    const Vector3 a = pts[static_cast<std::size_t>(i)], b = pts[static_cast<std::size_t>(i) + 1],
                  c = pts[static_cast<std::size_t>(i) + 2], d = pts[static_cast<std::size_t>(i) + 3];
    return 0.5f * ((-1.0f * a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-1.0f * a + c) * u + 2.0f * b);
}

std::vector<Vector3> PointController::PointList(const std::vector<Vector3>& path, int pointSize) {
    const std::vector<Vector3> pts = PathControlPointGenerator(path);
    const int m = pointSize * static_cast<int>(path.size());
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(std::max(m, 0)));
    // k starts at 1, so the path's first point is left out; m of 0 or less gives an empty list.
    for (int k = 1; k <= m; ++k) out.push_back(Interp(pts, static_cast<float>(k) / static_cast<float>(m)));
    return out;
}

}  // namespace DravikGame
