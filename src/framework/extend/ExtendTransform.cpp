#include "framework/extend/ExtendTransform.h"

#include <stdexcept>

namespace Ostrel::Framework {

namespace {
engine::Transform* Live(engine::Transform* t, const char* helper) {
    if (t == nullptr)
        throw std::invalid_argument(std::string("ExtendTransform.") + helper + ": the transform is missing");
    return t;
}
float Apply(float current, float value, bool add) {
    return add ? current + value : value;
}
}  // namespace

void ExtendTransform::M_setLocalX(engine::Transform* t, float x, bool _overly) {
    engine::Vector3 p = Live(t, "M_setLocalX")->localPosition();
    p.x = Apply(p.x, x, _overly);
    t->set_localPosition(p);
}
void ExtendTransform::M_setLocalY(engine::Transform* t, float y, bool _overly) {
    engine::Vector3 p = Live(t, "M_setLocalY")->localPosition();
    p.y = Apply(p.y, y, _overly);
    t->set_localPosition(p);
}
void ExtendTransform::M_setLocalZ(engine::Transform* t, float z, bool _overly) {
    engine::Vector3 p = Live(t, "M_setLocalZ")->localPosition();
    p.z = Apply(p.z, z, _overly);
    t->set_localPosition(p);
}
void ExtendTransform::M_setX(engine::Transform* t, float x, bool _overly) {
    engine::Vector3 p = Live(t, "M_setX")->position();
    p.x = Apply(p.x, x, _overly);
    t->set_position(p);
}
void ExtendTransform::M_setY(engine::Transform* t, float y, bool _overly) {
    engine::Vector3 p = Live(t, "M_setY")->position();
    p.y = Apply(p.y, y, _overly);
    t->set_position(p);
}
void ExtendTransform::M_setZ(engine::Transform* t, float z, bool _overly) {
    engine::Vector3 p = Live(t, "M_setZ")->position();
    p.z = Apply(p.z, z, _overly);
    t->set_position(p);
}
void ExtendTransform::M_setLocalRX(engine::Transform* t, float _angle) {
    engine::Vector3 e = Live(t, "M_setLocalRX")->localEulerAngles();
    e.x = _angle;
    t->set_localEulerAngles(e);
}
void ExtendTransform::M_setLocalRY(engine::Transform* t, float _angle) {
    engine::Vector3 e = Live(t, "M_setLocalRY")->localEulerAngles();
    e.y = _angle;
    t->set_localEulerAngles(e);
}
void ExtendTransform::M_setLocalRZ(engine::Transform* t, float _angle) {
    engine::Vector3 e = Live(t, "M_setLocalRZ")->localEulerAngles();
    e.z = _angle;
    t->set_localEulerAngles(e);
}

}  // namespace Ostrel::Framework
