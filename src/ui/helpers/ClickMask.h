#pragma once
// An invisible graphic that still receives clicks: it draws no mesh of its
// own, so it only gives the pointer raycast an area.

#include "engine/ui/graphics/Graphic.h"

class ClickMask : public engine::Graphic {};
