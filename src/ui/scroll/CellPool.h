#pragma once
// The one recycling pool of the list and grid cells: hidden cells wait here
// to be shown again, so a scrolling list makes no objects once its page of
// cells exists. A cell comes from the pool, oldest first, or as a copy of the
// template under the given parent (keeping its local placement).

#include <cstddef>
#include <deque>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace DravikGame {

class CellPool {
public:
    // A pooled cell, or a new copy of `cellTemplate` under `parent`; null
    // without either. The cell is not shown yet.
    engine::GameObject* Take(const engine::GameObject* cellTemplate, engine::Transform* parent);
    // Hides the cell and keeps it.
    void Put(engine::GameObject* cell);
    std::size_t size() const { return cells_.size(); }

private:
    std::deque<engine::Ref<engine::GameObject>> cells_;
};

}  // namespace DravikGame
