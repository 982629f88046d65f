#pragma once
// One reel of the slot machine: two symbol strips that take turns in the
// window, the symbol image of each (the strip's child "1"), whether it scrolls
// and how often its first strip has wrapped since the spin began.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"

struct Slots {
    bool IsBegin = false;
    engine::Ref<engine::Transform> H_obj;
    engine::Ref<engine::Transform> S_obj;
    std::vector<engine::Ref<engine::Image>> H_image;
    std::vector<engine::Ref<engine::Image>> S_image;
    int RollNum = 0;
};
