#pragma once
// The behaviour component's two preset maps, as a template gives them: text
// to scene object and text to text, in the order written. A key set again
// keeps its place and takes the new value.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace DravikGame {

template <class V>
class OrderedDictionary {
public:
    void Set(std::string key, V value) {
        for (auto& e : entries_)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        entries_.emplace_back(std::move(key), std::move(value));
    }
    const std::vector<std::pair<std::string, V>>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::pair<std::string, V>> entries_;
};

class GameObjectDictionary : public OrderedDictionary<engine::Ref<engine::GameObject>> {};
class CommonValueDictionary : public OrderedDictionary<std::string> {};

}  // namespace DravikGame
