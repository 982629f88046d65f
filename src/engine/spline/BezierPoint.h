#pragma once
// An end point of a spline: a child object of the spline, with two handles,
// the control points before and after it. Each handle is a child object of the
// point ("PrecedingHandle", "FollowingHandle", made on first use when missing), so
// its local position is the handle's offset from the point. The handle mode
// keeps the two handles in line (aligned) or also of equal length (mirrored)
// when one of them is set through the point.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class BezierPoint : public Behaviour {
public:
    enum class HandleMode { Free = 0, Aligned = 1, Mirrored = 2 };

    HandleMode handleMode() const { return mode_; }
    void set_handleMode(HandleMode mode);
    // The mode alone, the handles left where they are (a copy's handles come
    // with its child objects).
    void SetHandleModeOnly(HandleMode mode) { mode_ = mode; }

    Vector3 position() const;
    void set_position(Vector3 p);
    Vector3 localPosition() const;
    void set_localPosition(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Quaternion localRotation() const;
    void set_localRotation(Quaternion q);
    Vector3 localScale() const;
    void set_localScale(Vector3 s);

    Vector3 precedingControlPointLocalPosition() const;
    void set_precedingControlPointLocalPosition(Vector3 p);
    Vector3 followingControlPointLocalPosition() const;
    void set_followingControlPointLocalPosition(Vector3 p);
    Vector3 precedingControlPointPosition() const;
    void set_precedingControlPointPosition(Vector3 world);
    Vector3 followingControlPointPosition() const;
    void set_followingControlPointPosition(Vector3 world);

    // Copies placement, handles and mode to another point.
    void CopyTo(BezierPoint* other) const;
    // Handles one unit back and forward along x, free mode.
    void Reset();

protected:
    void Awake() override;

private:
    Transform* Handle(bool following) const;
    void Keep(bool followingChanged);
    HandleMode mode_ = HandleMode::Mirrored;
};

}  // namespace engine
