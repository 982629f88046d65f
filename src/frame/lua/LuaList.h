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

    // The lists themselves (a change through one is a change of the list);
    // nullptr before the first append.
    const std::vector<std::string>* ListString() const { return Get(list_string); }
    const std::vector<std::int32_t>* ListInt() const { return Get(list_int); }
    const std::vector<float>* ListFloat() const { return Get(list_float); }
    const std::vector<engine::Vector2>* ListVector2() const { return Get(list_vector2); }
    const std::vector<engine::Vector3>* ListVector3() const { return Get(list_vector3); }
    std::vector<std::string>* ListString() { return Get(list_string); }
    std::vector<std::int32_t>* ListInt() { return Get(list_int); }
    std::vector<float>* ListFloat() { return Get(list_float); }
    std::vector<engine::Vector2>* ListVector2() { return Get(list_vector2); }
    std::vector<engine::Vector3>* ListVector3() { return Get(list_vector3); }

    // Empties and drops every list.
    void Dispose();

private:
    // A list keeps its storage for the object's life, so that a list handed
    // out earlier stays valid (and empty) after Dispose.
    template <typename T>
    struct Slot {
        std::vector<T> items;
        bool present = false;
    };
    template <typename T, typename V>
    static void Append(Slot<T>& list, V&& value) {
        list.present = true;
        list.items.push_back(std::forward<V>(value));
    }
    template <typename T>
    static std::vector<T>* Get(Slot<T>& list) {
        return list.present ? &list.items : nullptr;
    }
    template <typename T>
    static const std::vector<T>* Get(const Slot<T>& list) {
        return list.present ? &list.items : nullptr;
    }
    template <typename T>
    static void Drop(Slot<T>& list) {
        list.items.clear();
        list.present = false;
    }

    Slot<std::string> list_string;
    Slot<std::int32_t> list_int;
    Slot<float> list_float;
    Slot<engine::Vector2> list_vector2;
    Slot<engine::Vector3> list_vector3;
};

}  // namespace Ostrel::Game
