#pragma once
// Destroys children of a transform at the end of the frame: those whose name
// contains a text (case-sensitive), or all of them.

#include <string_view>

#include "engine/scene/Transform.h"

class TransformExtension {
public:
    static void DestroyChildren(engine::Transform* trans, std::string_view batchChildName);
    static void DestroyChildren(engine::Transform* trans);
};
