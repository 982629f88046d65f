#pragma once
// Clips the pointer to a rectangle: the graphics below it are hit only inside
// its own rectangle (the viewport of a scroll view).

#include "engine/scene/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
