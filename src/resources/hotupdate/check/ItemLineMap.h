#pragma once
// A parsed file list: lines by path, in the order their paths first came. A
// path that comes again replaces the line in its first place.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/hotupdate/check/ItemLine.h"

namespace Ostrel::AssetCheck {

class ItemLineMap {
public:
    void Put(ItemLine line);
    const ItemLine* Find(const std::string& path) const;
    void clear();
    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    std::vector<ItemLine>::const_iterator begin() const { return lines_.begin(); }
    std::vector<ItemLine>::const_iterator end() const { return lines_.end(); }

private:
    std::vector<ItemLine> lines_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Ostrel::AssetCheck
