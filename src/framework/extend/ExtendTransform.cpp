#include "framework/extend/ExtendTransform.h"

#include <stdexcept>
#include <string>

namespace Ostrel::Framework {

namespace {

using Axis = float engine::Vector3::*;
using Getter = engine::Vector3 (engine::Transform::*)() const;
using Setter = void (engine::Transform::*)(engine::Vector3);

// One coordinate of one of the transform's vectors: added to (add) or replaced
// by value, the others kept. helper names the call in the error of a missing
// transform.
void SetCoordinate(engine::Transform* t, const char* helper, Getter get, Setter set, Axis axis, float value,
                   bool add) {
    if (t == nullptr)
        throw std::invalid_argument(std::string("ExtendTransform.") + helper + ": the transform is missing");
    engine::Vector3 v = (t->*get)();
    v.*axis = add ? v.*axis + value : value;
    (t->*set)(v);
}

constexpr Getter kLocal = &engine::Transform::localPosition;
constexpr Setter kSetLocal = &engine::Transform::set_localPosition;
constexpr Getter kWorld = &engine::Transform::position;
constexpr Setter kSetWorld = &engine::Transform::set_position;
constexpr Getter kAngles = &engine::Transform::localEulerAngles;
constexpr Setter kSetAngles = &engine::Transform::set_localEulerAngles;

}  // namespace

void ExtendTransform::M_setLocalX(engine::Transform* t, float x, bool _overly) {
    SetCoordinate(t, "M_setLocalX", kLocal, kSetLocal, &engine::Vector3::x, x, _overly);
}
void ExtendTransform::M_setLocalY(engine::Transform* t, float y, bool _overly) {
    SetCoordinate(t, "M_setLocalY", kLocal, kSetLocal, &engine::Vector3::y, y, _overly);
}
void ExtendTransform::M_setLocalZ(engine::Transform* t, float z, bool _overly) {
    SetCoordinate(t, "M_setLocalZ", kLocal, kSetLocal, &engine::Vector3::z, z, _overly);
}
void ExtendTransform::M_setX(engine::Transform* t, float x, bool _overly) {
    SetCoordinate(t, "M_setX", kWorld, kSetWorld, &engine::Vector3::x, x, _overly);
}
void ExtendTransform::M_setY(engine::Transform* t, float y, bool _overly) {
    SetCoordinate(t, "M_setY", kWorld, kSetWorld, &engine::Vector3::y, y, _overly);
}
void ExtendTransform::M_setZ(engine::Transform* t, float z, bool _overly) {
    SetCoordinate(t, "M_setZ", kWorld, kSetWorld, &engine::Vector3::z, z, _overly);
}
void ExtendTransform::M_setLocalRX(engine::Transform* t, float _angle) {
    SetCoordinate(t, "M_setLocalRX", kAngles, kSetAngles, &engine::Vector3::x, _angle, false);
}
void ExtendTransform::M_setLocalRY(engine::Transform* t, float _angle) {
    SetCoordinate(t, "M_setLocalRY", kAngles, kSetAngles, &engine::Vector3::y, _angle, false);
}
void ExtendTransform::M_setLocalRZ(engine::Transform* t, float _angle) {
    SetCoordinate(t, "M_setLocalRZ", kAngles, kSetAngles, &engine::Vector3::z, _angle, false);
}

}  // namespace Ostrel::Framework
