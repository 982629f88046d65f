/*
 * Decides a spin in two stages: one weighted pick chooses between the winning rows and a loss, and
 * a loss then picks a row for each reel until they do not match. WeightsOf prepares the lists for
 * both stages. Reachable and FirstReachableLoss replay the pick without randomness, which gives
 * Draw a fixed way out when redrawing fails.
 */
#include "games/slots/SlotsRules.h"

#include <cstdint>

#include "games/lucky/RandomPicks.h"

namespace lucky::SlotsRules {

namespace {

// Compares reward ids, not row indices: if rows 1 and 4 share an id, {1, 4, 1} counts as a triple
// too.
bool Triple(const std::vector<SlotsInfo>& rows, const std::array<int, 3>& r) {
    const auto id = [&rows](int i) { return rows[static_cast<std::size_t>(i)].rewardid; };
    return id(r[0]) == id(r[1]) && id(r[1]) == id(r[2]);
}

// The row a pick gives for the draw r (the pick's walk, without drawing).
int PickFor(std::span<const int> weights, int r) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // The first running sum that reaches r wins. For weights {2, 3}, draws 0 to 2 give row 0
        // and draws 3 and 4 give row 1. A draw above the whole sum falls through to row 0.
        if (sum >= r) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

Weights WeightsOf(const std::vector<SlotsInfo>& rows) {
    Weights w;
    std::int64_t sum = 0;
    for (const auto& row : rows) {
        w.probability.push_back(row.probability);
        w.wheel[0].push_back(row.wheel1);
        w.wheel[1].push_back(row.wheel2);
        w.wheel[2].push_back(row.wheel3);
        sum += row.probability;
    }
    const std::int64_t loss = kWinTotal - sum;
    // Rows summing to 30,000 leave 70,000 for the loss. The difference is negative when the rows
    // exceed the total, and is clamped so that it fits an int.
    w.probability.push_back(loss < INT32_MIN ? INT32_MIN : static_cast<int>(loss));
    return w;
}

std::vector<bool> Reachable(std::span<const int> weights, int total) {
    std::vector<bool> reach(weights.size(), false);
    // Without weights PickFor would still answer 0, which is no valid index here.
    if (weights.empty()) return reach;
    if (total <= 0) total = 1;  // an empty range draws 0
    for (int r = 0; r < total; ++r) reach[static_cast<std::size_t>(PickFor(weights, r))] = true;
    return reach;
}

bool FirstReachableLoss(const std::vector<SlotsInfo>& rows, const Weights& weights,
                        std::array<int, 3>& result) {
    if (rows.empty()) return false;
    std::array<std::vector<bool>, 3> reach;
    for (int k = 0; k < 3; ++k)
        reach[static_cast<std::size_t>(k)] =
            Reachable(weights.wheel[static_cast<std::size_t>(k)], kReelTotals[static_cast<std::size_t>(k)]);
    const int n = static_cast<int>(rows.size());
    for (int a = 0; a < n; ++a) {
        if (!reach[0][static_cast<std::size_t>(a)]) continue;
        for (int b = 0; b < n; ++b) {
            if (!reach[1][static_cast<std::size_t>(b)]) continue;
            for (int c = 0; c < n; ++c) {
                if (!reach[2][static_cast<std::size_t>(c)]) continue;
                const std::array<int, 3> r{a, b, c};
                if (!Triple(rows, r)) {
                    result = r;
                    return true;
                }
            }
        }
    }
    return false;
}

Outcome Draw(const std::vector<SlotsInfo>& rows, const Weights& weights) {
    Outcome o;
    if (rows.empty()) return o;
    const int t = LuckyPicks::GetRandPersonalityType(weights.probability, kWinTotal);
    // The loss entry sits right after the rows, so an index equal to rows.size() means a loss and
    // a smaller one is the winning row.
    if (t != static_cast<int>(rows.size())) {
        o.win = true;
        o.row = t;
        o.result = {t, t, t};
        return o;
    }
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        for (std::size_t k = 0; k < 3; ++k)
            o.result[k] = LuckyPicks::GetRandPersonalityType(weights.wheel[k], kReelTotals[k]);
        if (!Triple(rows, o.result)) return o;
    }
    std::array<int, 3> loss{};
    if (FirstReachableLoss(rows, weights, loss)) o.result = loss;
    return o;
}

}  // namespace lucky::SlotsRules
