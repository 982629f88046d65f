/*
 * Turns random draws into box kinds and contact names back into kinds, using each kind's position
 * in kKinds as its enum value.
 */
#include "games/bird/BirdRules.h"

#include "engine/random/Random.h"

namespace DravikGame::BirdRules {

// For b in 1 to 50 the odds are Tong 25, Yin 15, Jin 5 and Zuan 5.
Kind KindOf(int a, int b) {
    if (a != 1) return Kind::Empty;
    if (b > 25) return Kind::Tong;
    if (b > 10) return Kind::Yin;
    if (b < 6) return Kind::Zuan;
    return Kind::Jin;
}

Kind DrawKind() {
    const int a = engine::Random::Range(0, 2);
    if (a != 1) return Kind::Empty;
    return KindOf(a, engine::Random::Range(1, 51));
}

Kind KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].name == name) return static_cast<Kind>(i);
    return Kind::Empty;
}

}  // namespace DravikGame::BirdRules
