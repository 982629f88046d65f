/*
 * Computes the charge, the landing verdict and the layout classes from plain numbers, without any
 * state of its own.
 */
#include "games/lucky/JumpRules.h"

namespace lucky::JumpRules {

void ChargeStep(Charge& c) {
    if (c.compress > 0.5f) {
        c.compress = c.compress + -0.01f;
        c.fill = c.fill + 0.02f;
        if (c.fill > 1.0f) c.fill = 1.0f;
    } else {
        // Pins the value exactly, since repeated float steps can end slightly beyond 0.5.
        c.compress = 0.5f;
        c.fill = 1.0f;
    }
}

int Judge(float compress, int power) {
    float floor, top;
    switch (power) {
        case 0:
            floor = 0.65f, top = 0.95f;
            break;
        case 1:
            floor = 0.6f, top = 0.9f;
            break;
        case 2:
            floor = 0.5f, top = 0.8f;
            break;
        case 3:
            floor = 0.52f, top = 0.8f;
            break;
        default:
            return Hit;
    }
    if (compress > top) return Short;
    // A full charge of 0.5 is therefore Long in each of the four classes, even class 2, whose
    // floor is 0.5 itself.
    if (compress <= floor) return Long;
    return Hit;
}

int PowerOfGap(int gap) {
    if (gap <= 210) return 0;
    if (gap <= 220) return 1;
    if (gap <= 230) return 2;
    return 3;
}

int SmallTypeOf(int d) {
    if (d < 26) return 3;
    if (d <= 50) return 1;
    if (d <= 75) return 2;
    return 0;
}

}  // namespace lucky::JumpRules
