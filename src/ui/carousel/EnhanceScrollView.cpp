/*
 * Stores the carousel's items in the order added, without checking for duplicates.
 */
#include "ui/carousel/EnhanceScrollView.h"

namespace DravikGame {

void EnhanceScrollView::AddItem(EnhanceItem* item) {
    if (item == nullptr) return;
    listEnhanceItems.emplace_back(item);
    addItem = true;
}

}  // namespace DravikGame
