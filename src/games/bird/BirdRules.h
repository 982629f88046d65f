#pragma once
// The bird game's rules over the injected random source (engine::Random).
//
// Draw order: per pillar, the gap (integer in [150, 300)), the height offset
// (integer in [-120, 120)), then its box kind: a in [0, 2) and, only when
// a is 1, b in [1, 51). At the end, one amount per collected box in the
// order "zuan", "jin", "yin", "tong", each in its kind's range.

#include <array>
#include <string_view>

namespace DravikGame::BirdRules {

enum class Kind { Empty = -1, Tong = 0, Yin = 1, Jin = 2, Zuan = 3 };

struct KindInfo {
    std::string_view name;  // the box object's name, and the contact it reports
    int minCoins;           // amount per box: [minCoins, maxCoins)
    int maxCoins;
    std::string_view animation;
};

inline constexpr std::array<KindInfo, 4> kKinds = {{
    {"tong", 500, 1000, "1"},
    {"yin", 1000, 2000, "2"},
    {"jin", 2000, 3000, "3"},
    {"zuan", 3000, 5000, "4"},
}};

// The kind of one pillar's box from a and b (b is only drawn when a is 1).
Kind KindOf(int a, int b);
// Draws a pillar's box kind.
Kind DrawKind();
// The kind a contact names ("tong", ...); Empty for any other name.
Kind KindNamed(std::string_view name);

}  // namespace DravikGame::BirdRules
