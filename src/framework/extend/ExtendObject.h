#pragma once
// Checks on engine objects.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Ostrel::Framework {

class ExtendObject {
public:
    // True when the object is none or already destroyed.
    static bool M_isNull(const engine::Ref<engine::Object>& _obj) { return _obj.Get() == nullptr; }
};

}  // namespace Ostrel::Framework
