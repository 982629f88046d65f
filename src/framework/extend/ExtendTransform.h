#pragma once
// Sets one coordinate of a transform's position (local or world): with
// _overly the value is added to the coordinate, otherwise it replaces it; the
// other coordinates stay. The rotation setters replace one local Euler angle.

#include "engine/scene/Transform.h"

namespace Ostrel::Framework {

class ExtendTransform {
public:
    static void M_setLocalX(engine::Transform* t, float x, bool _overly);
    static void M_setLocalY(engine::Transform* t, float y, bool _overly);
    static void M_setLocalZ(engine::Transform* t, float z, bool _overly);
    static void M_setX(engine::Transform* t, float x, bool _overly);
    static void M_setY(engine::Transform* t, float y, bool _overly);
    static void M_setZ(engine::Transform* t, float z, bool _overly);
    static void M_setLocalRX(engine::Transform* t, float _angle);
    static void M_setLocalRY(engine::Transform* t, float _angle);
    static void M_setLocalRZ(engine::Transform* t, float _angle);
};

}  // namespace Ostrel::Framework
