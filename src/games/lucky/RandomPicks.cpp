#include "games/lucky/RandomPicks.h"

namespace lucky::LuckyPicks {

int GetRandPersonalityType(std::span<const int> array, int _total) {
    const int r = engine::Random::Range(0, _total);
    std::int64_t sum = 0;  // wide: weights from a table may add up past int
    for (std::size_t i = 0; i < array.size(); ++i) {
        sum += array[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace lucky::LuckyPicks
