#pragma once
// Helpers on vectors, which they take by value: the caller's vector never changes.

#include "engine/math/Vector3.h"

namespace Ostrel::Framework {

class ExtendVector3 {
public:
    static bool M_equal(engine::Vector3 _v1, engine::Vector3 _v2) {
        return _v1.x == _v2.x && _v1.y == _v2.y && _v1.z == _v2.z;
    }
    static engine::Vector3 M_setX(engine::Vector3 v, float x, bool _overly) {
        v.x = _overly ? v.x + x : x;
        return v;
    }
    static engine::Vector3 M_setY(engine::Vector3 v, float y, bool _overly) {
        v.y = _overly ? v.y + y : y;
        return v;
    }
    static engine::Vector3 M_setZ(engine::Vector3 v, float z, bool _overly) {
        v.z = _overly ? v.z + z : z;
        return v;
    }
    static engine::Vector3 M_copyFrom(engine::Vector3 _old, engine::Vector3 _new) {
        _old = _new;
        return _old;
    }
};

}  // namespace Ostrel::Framework
