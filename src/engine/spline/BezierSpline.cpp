/*
 * Evaluates, edits and draws a chain of cubic curves whose end points are child objects. Methods
 * that add, remove or reorder points change the children and then call Refresh to rebuild the
 * cached list; readers reach that list through Points, which also rebuilds it when an entry has
 * died. Locate turns a position t into a segment and a local parameter, and GetPoint and
 * GetTangent evaluate the curve there. Length, nearest point, movement and drawing are built on
 * those two. Drawing runs from a render hook held between OnEnable and OnDisable.
 */
#include "engine/spline/BezierSpline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/graphics/GL.h"
#include "engine/graphics/Shader.h"
#include "engine/math/Convert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The four weights sum to 1: at u = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At u = 0 only p0
// counts, at u = 1 only p3.
Vector3 Cubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}
// Derivative of Cubic by u, not by the spline's t, and not normalised; MoveAlongSpline needs its
// length as a speed.
Vector3 CubicTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float v = 1.0f - u;
    return (p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * u) + (p3 - p2) * (3.0f * u * u);
}
}  // namespace

MaterialPtr& BezierSpline::gizmoMaterial() {
    static MaterialPtr material;
    return material;
}

void BezierSpline::OnEnable() {
    // The hook captures a raw pointer to this object, which is also the key that OnDisable removes
    // it by, so the two must stay paired.
    GL::AddRenderHook(this, [this] { DrawBand(); });
}

void BezierSpline::OnDisable() {
    GL::RemoveRenderHook(this);
}

// One dead entry is enough to collect the whole list again, and the loop must stop there because
// Refresh rewrites the vector being walked. Children added from outside are not noticed here; they
// need a call to Refresh.
const std::vector<Ref<BezierPoint>>& BezierSpline::Points() const {
    for (const auto& p : points_)
        if (!p) {
            const_cast<BezierSpline*>(this)->Refresh();
            break;
        }
    return points_;
}

void BezierSpline::Refresh() {
    points_.clear();
    Transform* t = transform();
    // Children without a BezierPoint are skipped, so a point's index can be lower than its sibling
    // index.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* p = t->GetChild(i)->gameObject()->GetComponent<BezierPoint>()) points_.emplace_back(p);
}

int BezierSpline::Count() const {
    return static_cast<int>(Points().size());
}

BezierPoint* BezierSpline::At(int index) const {
    const auto& pts = Points();
    if (index < 0 || index >= static_cast<int>(pts.size()))
        throw std::out_of_range("BezierSpline: point index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(static_cast<int>(pts.size()) - 1));
    return pts[static_cast<std::size_t>(index)].Get();
}

BezierPoint* BezierSpline::operator[](int index) const {
    return At(index);
}

int BezierSpline::IndexOf(const BezierPoint* point) const {
    const auto& pts = Points();
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (pts[i].Get() == point) return static_cast<int>(i);
    return -1;
}

BezierPoint* BezierSpline::MakePoint(int index) {
    GameObject* go = GameObject::Create("Point");
    go->transform()->SetParent(transform(), false);
    auto* point = go->AddComponent<BezierPoint>();
    // Sibling order is point order: place it before the point now at `index`.
    const int count = Count();
    // The sibling index is read from the point now in that place, not taken from `index`, because
    // other children may sit between points. When `index` equals the count, the new object keeps
    // its place behind the existing points.
    if (index < count) go->transform()->SetSiblingIndex(At(index)->transform()->GetSiblingIndex());
    Refresh();
    return point;
}

void BezierSpline::Initialize(int count) {
    count = std::max(count, 2);
    while (Count() > count) RemovePointAt(Count() - 1);
    // MakePoint refreshes the list, so Count grows by one each round. An empty spline asked for 3
    // points gets them at local x = 0, 1 and 2.
    while (Count() < count) {
        const int n = Count();
        const Vector3 at = n > 0 ? At(n - 1)->localPosition() + Vector3(1.0f, 0.0f, 0.0f) : Vector3::zero();
        MakePoint(n)->set_localPosition(at);
    }
}

BezierPoint* BezierSpline::InsertNewPointAt(int index) {
    const int n = Count();
    if (index < 0 || index > n)
        throw std::out_of_range("BezierSpline.InsertNewPointAt: index " + std::to_string(index) +
                                " is outside 0.." + std::to_string(n));
    // The place is worked out before MakePoint shifts the indices. With points at x = 0 and 4,
    // inserting at 1 gives 2, at 2 gives 5 and at 0 gives -1; an empty spline starts at the
    // origin.
    Vector3 at = Vector3::zero();
    if (n > 0 && index > 0 && index < n)
        at = (At(index - 1)->localPosition() + At(index)->localPosition()) * 0.5f;
    else if (n > 0 && index == n)
        at = At(n - 1)->localPosition() + Vector3(1.0f, 0.0f, 0.0f);
    else if (n > 0)
        at = At(0)->localPosition() - Vector3(1.0f, 0.0f, 0.0f);
    BezierPoint* p = MakePoint(index);
    p->set_localPosition(at);
    return p;
}

BezierPoint* BezierSpline::DuplicatePointAt(int index) {
    // At throws on a bad index before anything is created. The pointer stays usable across
    // MakePoint, which rebuilds the list of references but leaves the point objects alone.
    BezierPoint* source = At(index);
    BezierPoint* p = MakePoint(index + 1);
    source->CopyTo(p);
    return p;
}

void BezierSpline::RemovePointAt(int index) {
    BezierPoint* p = At(index);
    // The object must be gone at once, or the Refresh that follows would collect it again.
    Object::DestroyImmediate(p->gameObject());
    Refresh();
}

void BezierSpline::SwapPointsAt(int index1, int index2) {
    if (index1 == index2) return;
    Transform* a = At(index1)->transform();
    Transform* b = At(index2)->transform();
    // Both indices are read before either move, since moving the first point shifts the siblings
    // between them.
    const int ia = a->GetSiblingIndex();
    const int ib = b->GetSiblingIndex();
    a->SetSiblingIndex(ib);
    b->SetSiblingIndex(ia);
    Refresh();
}

void BezierSpline::Reset() {
    while (Count() > 0) RemovePointAt(Count() - 1);
    loop = false;
    Initialize(2);
    // The points' own Reset leaves their positions alone, so these are set separately below.
    At(0)->Reset();
    At(1)->Reset();
    At(0)->set_localPosition(Vector3(-1.0f, 0.0f, 0.0f));
    At(1)->set_localPosition(Vector3(1.0f, 0.0f, 0.0f));
}

BezierSpline::Segment BezierSpline::Locate(float t) const {
    const int n = Count();
    const int segments = loop ? n : n - 1;
    if (segments <= 0) return {0, 0.0f};
    if (t != t) t = 0.0f;  // NaN
    if (loop) {
        // Wraps into one lap: 1.25 becomes 0.25 and -0.25 becomes 0.75. A t of exactly 1 becomes
        // 0, which is the same place on a closed curve.
        t -= std::floor(t);
    } else {
        t = std::clamp(t, 0.0f, 1.0f);
    }
    const float s = t * static_cast<float>(segments);
    // With 4 points and no loop there are 3 segments, so t = 0.5 gives s = 1.5, which is segment 1
    // at u = 0.5. At t = 1, s is 3 and the limit keeps segment 2 with u = 1 instead of running
    // past the last segment.
    const int i = std::min(convert::FloorToInt(s), segments - 1);
    return {i, s - static_cast<float>(i)};
}

Vector3 BezierSpline::GetPoint(float normalizedT) const {
    const int n = Count();
    if (n == 0) return transform()->position();
    if (n == 1) return At(0)->position();
    const Segment seg = Locate(normalizedT);
    BezierPoint* a = At(seg.index);
    // The remainder matters only for the closing segment of a loop, where the point after the last
    // is point 0.
    BezierPoint* b = At((seg.index + 1) % n);
    return Cubic(a->position(), a->followingControlPointPosition(), b->precedingControlPointPosition(),
                 b->position(), seg.u);
}

Vector3 BezierSpline::GetTangent(float normalizedT) const {
    const int n = Count();
    if (n < 2) return Vector3::zero();
    const Segment seg = Locate(normalizedT);
    BezierPoint* a = At(seg.index);
    BezierPoint* b = At((seg.index + 1) % n);
    return CubicTangent(a->position(), a->followingControlPointPosition(), b->precedingControlPointPosition(),
                        b->position(), seg.u);
}

float BezierSpline::GetLengthApproximately(float start, float end, float accuracy) const {
    if (end < start) std::swap(start, end);
    // `accuracy` is the number of chords per whole unit of t: at 50, a range of 0.25 takes 13.
    // Summing chords cuts the bends, so a coarse setting tends to give a shorter length.
    const int steps = std::max(1, convert::CeilToInt(accuracy * (end - start)));
    float length = 0.0f;
    Vector3 prev = GetPoint(start);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 cur =
            GetPoint(start + (end - start) * static_cast<float>(i) / static_cast<float>(steps));
        length += Vector3::Distance(prev, cur);
        prev = cur;
    }
    return length;
}

Vector3 BezierSpline::FindNearestPointTo(Vector3 worldPos, float& normalizedT, float accuracy) const {
    const int steps = std::max(1, convert::CeilToInt(accuracy));
    float bestT = 0.0f;
    // A negative distance means no sample yet. The strict comparison below keeps the lowest t when
    // two samples are equally near.
    float best = -1.0f;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float d = Vector3::Distance(GetPoint(t), worldPos);
        if (best < 0.0f || d < best) {
            best = d;
            bestT = t;
        }
    }
    normalizedT = bestT;
    return GetPoint(bestT);
}

Vector3 BezierSpline::MoveAlongSpline(float& normalizedT, float deltaMovement, int accuracy) const {
    const int n = Count();
    const float segments = static_cast<float>(loop ? n : n - 1);
    accuracy = std::max(accuracy, 1);
    for (int i = 0; i < accuracy && segments > 0.0f; ++i) {
        // The tangent is per unit of u, and u runs `segments` times as fast as t. With 3 segments
        // and a tangent length of 2, the speed is 6, so a step of 0.2 world units adds about 0.033
        // to t.
        const float speed = GetTangent(normalizedT).magnitude() * segments;  // world units per unit of t
        // Avoids dividing by zero where the curve stands still; t then keeps the value reached so
        // far.
        if (speed <= 0.0f) break;
        // The result is not limited to 0..1: BezierWalker::Arrive depends on seeing values past
        // the ends.
        normalizedT += deltaMovement / static_cast<float>(accuracy) / speed;
    }
    return GetPoint(normalizedT);
}

void BezierSpline::ConstructLinearPath() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        BezierPoint* p = At(i);
        // Free mode lets the two handles point at different neighbours; any other mode would bend
        // one when the other is set.
        p->set_handleMode(BezierPoint::HandleMode::Free);
        const bool hasPrev = i > 0 || loop;
        const bool hasNext = i < n - 1 || loop;
        const Vector3 here = p->position();
        // Evenly spaced control points make the segment straight and its speed constant: ends at 0
        // and 3 get handles at 1 and 2. At an open end the outer handle falls on the point itself.
        p->set_precedingControlPointPosition(hasPrev ? here + (At((i - 1 + n) % n)->position() - here) / 3.0f
                                                     : here);
        p->set_followingControlPointPosition(hasNext ? here + (At((i + 1) % n)->position() - here) / 3.0f
                                                     : here);
    }
}

void BezierSpline::AutoConstructSpline() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        BezierPoint* p = At(i);
        const Vector3 here = p->position();
        const Vector3 prev = (i > 0 || loop) ? At((i - 1 + n) % n)->position() : here;
        const Vector3 next = (i < n - 1 || loop) ? At((i + 1) % n)->position() : here;
        // The Catmull-Rom tangent is half of next - prev, and a Bezier handle is a third of the
        // tangent, hence a sixth. Neighbours at 0 and 6 around a point at 3 give handles at 2 and
        // 4.
        const Vector3 tangent = (next - prev) / 6.0f;
        p->set_handleMode(BezierPoint::HandleMode::Free);
        p->set_precedingControlPointPosition(here - tangent);
        p->set_followingControlPointPosition(here + tangent);
        // Switched on only after both handles are placed, so that later edits keep them in line.
        p->set_handleMode(BezierPoint::HandleMode::Aligned);
    }
}

void BezierSpline::AutoConstructSpline2() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        BezierPoint* p = At(i);
        const Vector3 here = p->position();
        const Vector3 prev = (i > 0 || loop) ? At((i - 1 + n) % n)->position() : here;
        const Vector3 next = (i < n - 1 || loop) ? At((i + 1) % n)->position() : here;
        const Vector3 dir = (next - prev).normalized();
        p->set_handleMode(BezierPoint::HandleMode::Free);
        // For an inner point with neighbours 3 and 6 units away, the handles are 1 and 2 long.
        // Aligned allows such unequal lengths, while Mirrored would force them equal.
        p->set_precedingControlPointPosition(here - dir * (Vector3::Distance(here, prev) / 3.0f));
        p->set_followingControlPointPosition(here + dir * (Vector3::Distance(here, next) / 3.0f));
        p->set_handleMode(BezierPoint::HandleMode::Aligned);
    }
}

void BezierSpline::DrawGizmos(Color color, int smoothness) {
    drawGizmos = true;
    lineColor = color;
    // Worked out once from the current count: smoothness 4 with 5 points gives a step of 0.05.
    // Points added later do not refine it until the next call.
    lineStep = 1.0f / static_cast<float>(std::clamp(smoothness, 1, 30) * Count());
}

void BezierSpline::DrawBand() {
    if (!drawGizmos || Count() < 2) return;
    MaterialPtr& material = gizmoMaterial();
    // Built on the first draw and shared by all splines. A material assigned through
    // gizmoMaterial() beforehand is used as it is, without these settings.
    if (!material) {
        material = std::make_shared<Material>("SplineGizmo", std::string(Shader::kInternalColored));
        material->hideAndDontSave = true;
        material->SetInt("_SrcBlend", 5);
        material->SetInt("_DstBlend", 10);
        material->SetInt("_Cull", 0);
        material->SetInt("_ZWrite", 1);
    }
    material->SetPass(0);
    GL::Begin(GL::QUADS);
    GL::Color(lineColor);
    const Vector3 forward = Vector3::forward();
    Vector3 prev = At(0)->position();
    Vector3 prevN;
    bool first = true;
    // The step is a script's to set: one of 0 or less, or one too small to
    // move t on in single precision, would never reach the end, so the band
    // stops where t stops growing and after kMaxBandSamples samples.
    int samples = 0;
    for (float t = lineStep; lineStep > 0.0f && t < 1.0f && samples < kMaxBandSamples;
         t += lineStep, ++samples) {
        const Vector3 cur = GetPoint(t);
        // Crossing with the z axis gives a sideways direction in the xy plane: a step along +x
        // gives (0, -1, 0). The offset goes to both sides, so a `thickNess` of 0.2 draws a band
        // 0.4 wide.
        const Vector3 n = Vector3::Cross(cur - prev, forward).normalized();
        const Vector3 w = n * thickNess;
        // A joint needs the previous piece's normal, which the first piece does not have.
        if (!first) {
            const Vector3 pw = prevN * thickNess;
            GL::Vertex(prev + pw);
            GL::Vertex(prev - w);
            GL::Vertex(prev - pw);
            GL::Vertex(prev + w);
        }
        GL::Vertex(prev + w);
        GL::Vertex(prev - w);
        GL::Vertex(cur - w);
        GL::Vertex(cur + w);
        prev = cur;
        prevN = n;
        first = false;
        if (t + lineStep <= t) break;
    }
    GL::End();
}

}  // namespace engine
