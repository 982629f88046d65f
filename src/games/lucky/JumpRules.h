#pragma once
// The rules of the charge-and-release jump, as pure functions (all numbers in
// single precision, as the panel computes them).
//
// - Charge: each physics step while the button is held, `compress` falls by
//   0.01 from 1 while above 0.5 and the power bar grows by 0.02; at 0.5 or
//   below it is set to 0.5 and the bar to full. After 50 steps compress is
//   still slightly above 0.5, after 51 about 0.49, from 52 on exactly 0.5.
// - Judge(compress, power): 0 a hit, 1 short (too little charge), 2 long,
//   against the landing window of the target's power class (0..3):
//       power 0: hit in (0.65, 0.95]   power 1: (0.6, 0.9]
//       power 2: (0.5, 0.8]            power 3: (0.52, 0.8]
//   above the window is short, at or below its floor long; another power is a hit.
// - PowerOfGap(gap): 200..210 -> 0, 211..220 -> 1, 221..230 -> 2, above -> 3.
// - SmallTypeOf(d) for a draw d in 1..100: below 26 -> 3 (wheel), up to 50 -> 1
//   (scratch card), up to 75 -> 2 (slots), else 0: each a quarter.

namespace lucky::JumpRules {

enum Result { Hit = 0, Short = 1, Long = 2 };

struct Charge {
    float compress = 1.0f;
    float fill = 0.0f;
};
// One physics step of charging (the bar's fill is clamped to 0..1 by the image).
void ChargeStep(Charge& charge);

int Judge(float compress, int power);
int PowerOfGap(int gap);
int SmallTypeOf(int draw);

}  // namespace lucky::JumpRules
