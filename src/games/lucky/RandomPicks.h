#pragma once
// The random picks the lucky games share, over engine::Random (so a test can
// script every draw). Each draw is one Random::Range(int, int), upper bound
// excluded:
//
// - GetRandPersonalityType(weights, total): one draw r in [0, total); the first
//   index whose running sum of weights is >= r, else 0. With total = 1 + sum,
//   index 0 takes its weight plus one chance; with a fixed total above the
//   sum, every draw past the sum falls back to index 0.
// - GetRandom(nums, count): `count` draws, the k-th in [0, n - k); each picks
//   one of the positions not yet taken. More than n asked: the error line
//   "要取的个数大于数组长度！" and nothing. Count 0 (or less): an empty list.
// - Shuffle(list): one draw per index i in [0, count - 1) (the last index is
//   never a partner); i and the draw swap when they differ.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"

namespace lucky::LuckyPicks {

inline constexpr const char* kTooManyAsked = "要取的个数大于数组长度！";

int GetRandPersonalityType(std::span<const int> array, int _total);

template <class T>
std::optional<std::vector<T>> GetRandom(const std::vector<T>& nums, int count) {
    const int n = static_cast<int>(nums.size());
    if (n < count) {
        engine::Debug::LogError(kTooManyAsked);
        return std::nullopt;
    }
    std::vector<int> positions(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) positions[static_cast<std::size_t>(i)] = i;
    std::vector<T> result;
    while (static_cast<int>(positions.size()) > n - count) {
        const int a = engine::Random::Range(0, static_cast<int>(positions.size()));
        result.push_back(nums[static_cast<std::size_t>(positions[static_cast<std::size_t>(a)])]);
        positions.erase(positions.begin() + a);
    }
    return result;
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(0, count - 1);
        if (i != j) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
    return list;
}

}  // namespace lucky::LuckyPicks
