#pragma once
// A cubic Bezier spline: its end points are the BezierPoint components of the
// object's direct children, in sibling order (Refresh collects them again).
// A normalised position t in [0, 1] runs over the whole spline, each segment
// taking an equal share; a looped spline also joins the last point to the
// first. Lengths, the nearest point and movement along the spline are
// approximations by sampling.
//
// The spline can draw itself as a flat band of quads in the screen plane each
// time objects are rendered (DrawGizmos; GL records the quads): samples every
// `lineStep` of t, `thickNess` on each side of the curve, in `lineColor`,
// with a joint quad at each bend, through one shared unlit vertex-colour
// material.

#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/spline/BezierPoint.h"

namespace engine {

class BezierSpline : public Behaviour {
public:
    bool loop = false;

    // Drawing settings.
    Color lineColor = Color::white();
    float lineStep = 0.01f;
    bool drawGizmos = false;
    float thickNess = 0.2f;
    static MaterialPtr& gizmoMaterial();
    // The most samples one band takes, whatever `lineStep` is (DrawGizmos
    // itself asks for at most 30 per end point).
    static constexpr int kMaxBandSamples = 100000;

    int Count() const;
    float Length() const { return GetLengthApproximately(0.0f, 1.0f); }
    BezierPoint* operator[](int index) const;
    int IndexOf(const BezierPoint* point) const;

    // Makes the spline have exactly `count` points (at least two), new ones
    // placed one unit after the last.
    void Initialize(int count);
    void Refresh();
    BezierPoint* InsertNewPointAt(int index);
    BezierPoint* DuplicatePointAt(int index);
    void RemovePointAt(int index);
    void SwapPointsAt(int index1, int index2);
    // Two points at (-1, 0, 0) and (1, 0, 0) of the object, no loop.
    void Reset();

    Vector3 GetPoint(float normalizedT) const;
    Vector3 GetTangent(float normalizedT) const;
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy = 50.0f) const;
    Vector3 FindNearestPointTo(Vector3 worldPos, float& normalizedT, float accuracy = 100.0f) const;
    // Advances t by about `deltaMovement` world units along the spline and
    // returns the point there.
    Vector3 MoveAlongSpline(float& normalizedT, float deltaMovement, int accuracy = 3) const;

    // Straight segments: each handle a third of the way to its neighbour.
    void ConstructLinearPath();
    // Smooth handles through the points (Catmull-Rom tangents).
    void AutoConstructSpline();
    // Smooth handles scaled to each neighbouring segment's length.
    void AutoConstructSpline2();

    void DrawGizmos(Color color, int smoothness = 4);
    void HideGizmos() { drawGizmos = false; }
    // The render hook's body: the band, when `drawGizmos` is set and the
    // spline has at least two points.
    void DrawBand();

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::vector<Ref<BezierPoint>>& Points() const;
    BezierPoint* At(int index) const;
    BezierPoint* MakePoint(int index);
    struct Segment {
        int index;
        float u;
    };
    Segment Locate(float t) const;

    mutable std::vector<Ref<BezierPoint>> points_;
};

}  // namespace engine
