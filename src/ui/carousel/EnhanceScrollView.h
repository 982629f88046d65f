#pragma once
// The horizontal carousel. For now it keeps the items added to it: AddItem
// appends a live item and marks that items were added (the next physics
// step's re-layout comes with the rest of the carousel).

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/carousel/EnhanceItem.h"

namespace DravikGame {

class EnhanceScrollView : public engine::Behaviour {
public:
    std::vector<engine::Ref<EnhanceItem>> listEnhanceItems;
    bool addItem = false;

    // A null item is ignored.
    void AddItem(EnhanceItem* item);
};

}  // namespace DravikGame
