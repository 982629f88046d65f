#pragma once
// The nine cells of a scratch card, as a pure function over engine::Random.
// Icon numbers: 0..6 prize icons, 7 the blank.
//
// Draw order: k, the blanks, in [0, 10 - count); then GetRandom over the prize
// icons other than the winning one (one draw per icon taken); then Shuffle of
// the nine cells (nine draws in [0, 8)).
//
// The winning icon shows exactly `count` times, every other prize icon at most
// once, blanks for the rest. A count outside 0..9 (a damaged table) is taken
// as the nearest of them.

#include <vector>

namespace lucky::ScratchRules {

inline constexpr int kCells = 9;
inline constexpr int kBlank = 7;

std::vector<int> LayOut(int resultNum, int resultCount);

}  // namespace lucky::ScratchRules
