#include "resources/hotupdate/check/ItemLineMap.h"

namespace Ostrel::AssetCheck {

void ItemLineMap::Put(ItemLine line) {
    auto [it, added] = index_.emplace(line.fileName, lines_.size());
    if (added)
        lines_.push_back(std::move(line));
    else
        lines_[it->second] = std::move(line);
}

const ItemLine* ItemLineMap::Find(const std::string& path) const {
    auto it = index_.find(path);
    return it == index_.end() ? nullptr : &lines_[it->second];
}

void ItemLineMap::clear() {
    lines_.clear();
    index_.clear();
}

}  // namespace Ostrel::AssetCheck
