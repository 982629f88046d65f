/*
 * Reuses hidden cells in a queue, copying a template only once no live cell is left.
 */
#include "ui/scroll/CellPool.h"

#include "engine/scene/ObjectCopier.h"

namespace DravikGame {

engine::GameObject* CellPool::Take(const engine::GameObject* cellTemplate, engine::Transform* parent) {
    // `parent` serves new copies only; a pooled cell keeps the parent it had.
    while (!cells_.empty()) {
        engine::GameObject* cell = cells_.front().Get();
        cells_.pop_front();
        if (cell != nullptr) return cell;  // skips cells destroyed while pooled
    }
    if (cellTemplate == nullptr) return nullptr;
    return engine::Instantiate(cellTemplate, parent, false);
}

void CellPool::Put(engine::GameObject* cell) {
    if (cell == nullptr) return;
    cell->SetActive(false);
    cells_.emplace_back(cell);
}

}  // namespace DravikGame
