/*
 * Builds the nine cells in groups, first the winning icon, then blanks, then distinct other icons,
 * and shuffles them at the end so that the groups do not show.
 */
#include "games/scratch/ScratchRules.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "games/lucky/RandomPicks.h"

namespace lucky::ScratchRules {

std::vector<int> LayOut(int resultNum, int resultCount) {
    resultCount = std::clamp(resultCount, 0, kCells);
    std::vector<int> results;
    std::vector<int> candidates = {0, 1, 2, 3, 4, 5, 6};
    if (resultCount > 0) {
        results.insert(results.end(), static_cast<std::size_t>(resultCount), resultNum);
        candidates.erase(std::remove(candidates.begin(), candidates.end(), resultNum), candidates.end());
    }
    const int randomNum = kCells - resultCount;
    const int k = engine::Random::Range(0, 10 - resultCount);
    results.insert(results.end(), static_cast<std::size_t>(k), kBlank);
    const int need = randomNum - k;
    int taken = need;
    const int available = static_cast<int>(candidates.size());
    // There may be more cells than icons left. With a count of 0 and k = 0, nine cells face seven
    // candidates, so two more blanks are added and all seven are taken.
    if (need > available) {
        results.insert(results.end(), static_cast<std::size_t>(need - available), kBlank);
        taken = available;
    }
    if (auto picked = LuckyPicks::GetRandom(candidates, taken))
        results.insert(results.end(), picked->begin(), picked->end());
    LuckyPicks::Shuffle(results);
    return results;
}

}  // namespace lucky::ScratchRules
