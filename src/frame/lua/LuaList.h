#pragma once
// Typed lists that scripts fill and hand to native code. Each list is created
// by its first append; until then (and after Dispose) its getter gives nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Ostrel::Game {

class LuaList {
public:
    void AddString(std::string value) { Append(list_string, std::move(value)); }
    void AddInt(std::int32_t value) { Append(list_int, value); }
    void AddFloat(float value) { Append(list_float, value); }
    void AddVector3(float x, float y, float z) { Append(list_vector3, engine::Vector3(x, y, z)); }
    void AddVector3(engine::Vector2 v) { Append(list_vector3, engine::Vector3(v.x, v.y, 0.0f)); }
    void AddVector2(float x, float y) { Append(list_vector2, engine::Vector2(x, y)); }
    void AddVector2(engine::Vector2 v) { Append(list_vector2, v); }

    // The lists; nullptr before the first append.
    const std::vector<std::string>* ListString() const { return Get(list_string); }
    const std::vector<std::int32_t>* ListInt() const { return Get(list_int); }
    const std::vector<float>* ListFloat() const { return Get(list_float); }
    const std::vector<engine::Vector2>* ListVector2() const { return Get(list_vector2); }
    const std::vector<engine::Vector3>* ListVector3() const { return Get(list_vector3); }

    // Empties and drops every list.
    void Dispose();

private:
    template <typename T, typename V>
    static void Append(std::optional<std::vector<T>>& list, V&& value) {
        if (!list) list.emplace();
        list->push_back(std::forward<V>(value));
    }
    template <typename T>
    static const std::vector<T>* Get(const std::optional<std::vector<T>>& list) {
        return list ? &*list : nullptr;
    }

    std::optional<std::vector<std::string>> list_string;
    std::optional<std::vector<std::int32_t>> list_int;
    std::optional<std::vector<float>> list_float;
    std::optional<std::vector<engine::Vector2>> list_vector2;
    std::optional<std::vector<engine::Vector3>> list_vector3;
};

}  // namespace Ostrel::Game
