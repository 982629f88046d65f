#pragma once
// Flies its object to the target along a straight line (Line) or a curved path
// through sample points set relative to the line (Bezier): each sample sits at
// x_percent along the line (not limited to 0..1), raised by y_percent of the
// line's length on the world y axis. With use_bezier_mode the points become a
// dense Bezier curve flown as straight segments; otherwise the path is a
// Catmull-Rom spline through them. On the curved path the object turns to face
// the next waypoint as it reaches each one.

#include <memory>
#include <vector>

#include "ui/paths/BaseMove.h"

namespace DravikGame {

struct BetweenSample {
    float x_percent = 0.0f;
    float y_percent = 0.0f;
};

class MoveCurve : public BaseMove {
public:
    enum class LineStyle { Line = 0, Bezier = 1 };

    LineStyle style = LineStyle::Line;
    float time = 0.0f;
    // Shared by CopyTo, as the template's array is.
    std::shared_ptr<std::vector<BetweenSample>> sample_points =
        std::make_shared<std::vector<BetweenSample>>();
    bool use_bezier_mode = false;
    int bezier_sample_count = 10;

    void Launch(engine::Vector3 target) override;
    void CopyTo(MoveCurve& other) const;
    // The start, the raised samples, the target (or the Bezier curve through them).
    std::vector<engine::Vector3> CalcBezierPoints() const;
};

}  // namespace DravikGame
