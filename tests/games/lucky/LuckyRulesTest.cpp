/*
 * Pins the number rules of the lucky games: weighted and distinct picks, the shuffle, the
 * judgement of a jump, and the reading of the SmallData tables. Scripted draws stand in for the
 * random source, so a test can walk through every possible draw and count the results exactly.
 * Several expectations hold uneven edges on purpose, such as a weight that gets one chance more
 * than its number, and a change that evens them out will fail here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "games/lucky/JumpRules.h"
#include "games/lucky/RandomPicks.h"
#include "games/lucky/SmallData.h"
#include "support/QuietLog.h"
#include "support/ScriptedRandom.h"

namespace {

using lucky::LuckyPicks::GetRandom;
using lucky::LuckyPicks::GetRandPersonalityType;
using lucky::LuckyPicks::Shuffle;
using testsupport::ScriptedRandom;

// The index picked for each draw r of [0, total).
std::vector<int> PicksForEveryDraw(const std::vector<int>& weights, int total) {
    std::vector<int> picks;
    for (int r = 0; r < total; ++r) {
        // A new script with one number per pick: with nothing left afterwards, the pick is known
        // to have used its draw.
        ScriptedRandom draws{r};
        engine::Random::Scope scope(draws);
        picks.push_back(GetRandPersonalityType(weights, total));
        EXPECT_EQ(draws.Left(), 0u);
    }
    return picks;
}

TEST(LuckyPicks, AWeightedPickWalksTheRunningSumAndFallsBackToTheFirstIndex) {
    // The pick is the first index whose running sum is at least r. The sums here are 0, 5 and 10,
    // so r = 0 gives index 0 in spite of its weight of 0, 1 to 5 give index 1, and 6 to 10 give
    // index 2.
    EXPECT_EQ(PicksForEveryDraw({0, 5, 5}, 11), (std::vector<int>{0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    // Draws 0 to 3 are within the sum of 3; 4 to 9 lie above it and take the fallback, which is
    // index 0 as well.
    EXPECT_EQ(PicksForEveryDraw({3}, 10), std::vector<int>(10, 0));  // a fixed total above the sum
    EXPECT_EQ(PicksForEveryDraw({0, 0, 0, 0, 0, 0, 0, 0}, 1), std::vector<int>{0});
    EXPECT_EQ(PicksForEveryDraw({}, 1), std::vector<int>{0});

    // Slots: rows summing to 40,000 and the loss entry of 60,000 (total 100,000).
    const std::vector<int> slots = {25000, 15000, 60000};
    // The running sums are 25000, 40000 and 100000. Draws 0 to 25000 give index 0, 25001 to 40000
    // index 1, and 40001 to 99999 index 2.
    const auto picks = PicksForEveryDraw(slots, 100000);
    EXPECT_EQ(std::count(picks.begin(), picks.end(), 0), 25001);  // one chance more than its weight
    EXPECT_EQ(std::count(picks.begin(), picks.end(), 1), 15000);
    EXPECT_EQ(std::count(picks.begin(), picks.end(), 2), 59999);  // the loss one fewer
}

TEST(LuckyPicks, GetRandomTakesDistinctElementsInDrawOrder) {
    const std::vector<int> nums = {10, 20, 30, 40};
    {
        // A taken element is removed and the rest keep their order: 1 takes 20 and leaves 10 30
        // 40, 2 takes 40 and leaves 10 30, 0 takes 10. Filling the gap with the last element would
        // give 30 as the second pick.
        ScriptedRandom draws{1, 2, 0};  // from [0, 4), [0, 3), [0, 2)
        engine::Random::Scope scope(draws);
        EXPECT_EQ(GetRandom(nums, 3), (std::vector<int>{20, 40, 10}));
    }
    {
        ScriptedRandom draws{3, 0, 1, 0};
        engine::Random::Scope scope(draws);
        EXPECT_EQ(GetRandom(nums, 4), (std::vector<int>{40, 10, 30, 20}));  // a permutation
    }
    {
        ScriptedRandom none;
        engine::Random::Scope scope(none);
        // Asking for none is valid and gives an empty list, while asking for more than there are
        // gives no list at all and one error line. Neither uses a draw.
        EXPECT_EQ(GetRandom(nums, 0), std::vector<int>{});
        testsupport::QuietLog quiet;
        engine::LogCapture log;
        EXPECT_EQ(GetRandom(nums, 5), std::nullopt);
        EXPECT_EQ(log.Lines(engine::LogLevel::Error), std::vector<std::string>{"要取的个数大于数组长度！"});
        EXPECT_EQ(none.Draws(), 0);
    }
}

TEST(LuckyPicks, ShuffleNeverDrawsTheLastIndexAsAPartner) {
    std::vector<int> one = {7};
    ScriptedRandom none;  // the only draw is in [0, 0): no draw at all
    {
        engine::Random::Scope scope(none);
        EXPECT_EQ(Shuffle(one), std::vector<int>{7});
    }
    EXPECT_EQ(none.Draws(), 0);

    std::vector<int> list = {1, 2, 3};
    ScriptedRandom draws{1, 1, 0};  // each from [0, 2)
    engine::Random::Scope scope(draws);
    // The shuffle works in place and returns the caller's own vector, hence the comparison of
    // addresses.
    EXPECT_EQ(&Shuffle(list), &list);
    // i=0 <-> 1: 2 1 3; i=1 <-> 1: no swap; i=2 <-> 0: 3 1 2
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

TEST(JumpRules, TheJudgementFollowsTheChargeStepsForEachPower) {
    // Steps k between press and release -> result per power 0..3 (0 hit, 1 short, 2 long).
    struct Row {
        int from, to;
        int result[4];
    };
    // Read by column, power 0 hits from 6 to 35 steps, power 1 from 11 to 40, power 2 from 21 to
    // 50 and power 3 from 21 to 48. Power 3 therefore turns long before power 2, which is why 49
    // and 50 have a row of their own.
    const Row rows[] = {
        {0, 5, {1, 1, 1, 1}},   {6, 10, {0, 1, 1, 1}},  {11, 20, {0, 0, 1, 1}}, {21, 35, {0, 0, 0, 0}},
        {36, 40, {2, 0, 0, 0}}, {41, 48, {2, 2, 0, 0}}, {49, 50, {2, 2, 0, 2}}, {51, 80, {2, 2, 2, 2}},
    };
    for (const Row& row : rows) {
        for (int k = row.from; k <= row.to; ++k) {
            lucky::JumpRules::Charge c;
            for (int i = 0; i < k; ++i) lucky::JumpRules::ChargeStep(c);
            for (int power = 0; power < 4; ++power)
                EXPECT_EQ(lucky::JumpRules::Judge(c.compress, power), row.result[power])
                    << "k " << k << " power " << power << " compress " << c.compress;
        }
    }
    // The value passes its lower limit before it is held there: step 51 takes it below 0.5 and
    // step 52 puts it back to exactly 0.5. The exact comparison depends on that assignment.
    lucky::JumpRules::Charge c;
    for (int i = 0; i < 50; ++i) lucky::JumpRules::ChargeStep(c);
    EXPECT_GT(c.compress, 0.5f);
    lucky::JumpRules::ChargeStep(c);
    EXPECT_LT(c.compress, 0.5f);
    lucky::JumpRules::ChargeStep(c);
    EXPECT_EQ(c.compress, 0.5f);
    EXPECT_EQ(c.fill, 1.0f);
    EXPECT_EQ(lucky::JumpRules::Judge(0.1f, 7), 0);  // an unknown power class is a hit
}

TEST(JumpRules, GapsAndDrawsMapToPowersAndMarks) {
    // The upper bound of each band belongs to it: 210 is still power 0 and 211 is power 1.
    const std::pair<int, int> gaps[] = {{200, 0}, {210, 0}, {211, 1}, {220, 1},
                                        {221, 2}, {230, 2}, {231, 3}, {239, 3}};
    for (auto [gap, power] : gaps) EXPECT_EQ(lucky::JumpRules::PowerOfGap(gap), power) << gap;
    // Draws run from 1 to 100 and each type gets 25 of them. The checks below pin the edges, as
    // equal counts alone would not show which draws belong to which type.
    int counts[4] = {};
    for (int d = 1; d <= 100; ++d) ++counts[lucky::JumpRules::SmallTypeOf(d)];
    for (int type = 0; type < 4; ++type) EXPECT_EQ(counts[type], 25) << type;
    EXPECT_EQ(lucky::JumpRules::SmallTypeOf(25), 3);
    EXPECT_EQ(lucky::JumpRules::SmallTypeOf(26), 1);
    EXPECT_EQ(lucky::JumpRules::SmallTypeOf(51), 2);
    EXPECT_EQ(lucky::JumpRules::SmallTypeOf(76), 0);
}

TEST(SmallData, RecordsFillFromTheirKeysAndDamagedTablesReadAsEmpty) {
    std::string error;
    const auto data = SmallData::Parse(R"({
        "Wheel": [{"id": 1, "WheelNum": 100, "Probability": 5.7, "Icon": "coin"}, {}],
        "slot_config": [{"rewardid": 3, "rewardnum": 2, "probability": "many", "wheel2": 9}],
        "ScratchCard": [{"scratchIcon": 5, "ScratchCardNum": 3, "ScratchCardAward": 1e12}],
        "Other": 1})",
                                       &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(data.Wheel.size(), 2u);
    EXPECT_EQ(data.Wheel[0].WheelNum, 100);
    EXPECT_EQ(data.Wheel[0].Probability, 5);  // truncated
    EXPECT_EQ(data.Wheel[0].Icon, "coin");
    EXPECT_EQ(data.Wheel[1].WheelNum, 0);  // missing keys keep their defaults
    ASSERT_EQ(data.slot_config.size(), 1u);
    EXPECT_EQ(data.slot_config[0].rewardnum, 2.0f);  // an integer for a float field
    EXPECT_EQ(data.slot_config[0].probability, 0);   // another kind of value
    EXPECT_EQ(data.slot_config[0].wheel2, 9);
    ASSERT_EQ(data.ScratchCard.size(), 1u);
    EXPECT_EQ(data.ScratchCard[0].ScratchCardAward, 2147483647);  // saturated

    // The first text is cut off; the other two are valid JSON but not objects. All three give the
    // same message.
    for (const char* bad : {"{", "[1, 2]", "null"}) {
        const auto empty = SmallData::Parse(bad, &error);
        EXPECT_TRUE(empty.Wheel.empty() && empty.slot_config.empty() && empty.ScratchCard.empty()) << bad;
        EXPECT_EQ(error, "not a JSON object");
    }
    // A table of the wrong kind empties only itself: ScratchCard is still read, and the message
    // names the table at fault.
    const auto partly = SmallData::Parse(R"({"Wheel": 3, "ScratchCard": [{"id": 1}]})", &error);
    EXPECT_TRUE(partly.Wheel.empty());
    EXPECT_EQ(partly.ScratchCard.size(), 1u);
    EXPECT_EQ(error, "\"Wheel\" is not a list");
}

}  // namespace
