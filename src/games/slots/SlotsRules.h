#pragma once
// The outcome of one spin of the slot machine, as pure functions over the
// table and engine::Random.
//
// Draw order: one pick over the win weights (each row's `probability`, then
// the loss entry 100,000 - their sum; total 100,000). A row is a win: three
// of it. The loss entry draws a losing combination: one pick per reel over
// `wheel1` (total 313), `wheel2` (235), `wheel3` (285), repeated while all
// three rows have the same `rewardid`, at most kMaxRedraws times. When every
// redraw was a triple, the first reachable non-triple combination is taken
// (reels in order, rows in order); when none exists, the last draw stays a
// loss (it then shows three of a kind, yet credits nothing).

#include <array>
#include <span>
#include <vector>

#include "games/lucky/SmallData.h"

namespace lucky::SlotsRules {

inline constexpr int kWinTotal = 100000;
inline constexpr std::array<int, 3> kReelTotals = {313, 235, 285};
inline constexpr int kMaxRedraws = 1000;

struct Weights {
    std::vector<int> probability;           // rows + 1 (the loss entry last)
    std::array<std::vector<int>, 3> wheel;  // per reel, one weight per row
};
Weights WeightsOf(const std::vector<SlotsInfo>& rows);

struct Outcome {
    bool win = false;
    int row = 0;                  // the row won (a win only)
    std::array<int, 3> result{};  // the row each reel rests on
};
Outcome Draw(const std::vector<SlotsInfo>& rows, const Weights& weights);

// Which rows a pick over `weights` with `total` can give.
std::vector<bool> Reachable(std::span<const int> weights, int total);
// The first reachable losing combination (no common `rewardid`), or false.
bool FirstReachableLoss(const std::vector<SlotsInfo>& rows, const Weights& weights,
                        std::array<int, 3>& result);

}  // namespace lucky::SlotsRules
