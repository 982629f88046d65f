#pragma once
// The kinds of progress objects: the native enumeration and the numbers the
// scripts use for the same kinds.

#include <cstdint>

namespace App {

enum class ProgressType : std::int32_t {
    Normal = 0,
    ValueFollow = 1,
    FakeFollow = 2,
};

struct LuaProgressType {
    static constexpr std::int32_t Normal = 1;
    static constexpr std::int32_t ValueFollow = 2;
    static constexpr std::int32_t FakeFollow = 3;
};

}  // namespace App
