#pragma once
// The reward tables of the lucky games, read from the packaged text resource
// "luckyconfig" (JSON): each record field is filled from the key of exactly
// its name, lists of objects become lists of records in file order. A missing
// key keeps the field's default (0, empty); a number is taken for an int
// field truncated (NaN 0, saturated), for a float field as it is; a value of
// another kind is the default.
//
//   {"Wheel": [{"id", "WheelNum", "Probability", "Type", "Icon"}, ...],
//    "slot_config": [{"id", "wheel1", "wheel2", "wheel3", "rewardid", "rewardnum",
//                     "probability", "icon"}, ...],
//    "ScratchCard": [{"id", "scratchIcon", "ScratchCardAward", "ScratchCardNum",
//                     "Probability", "Icon"}, ...]}

#include <string>
#include <string_view>
#include <vector>

// One slot of the lucky wheel; row i is the slot at 45 × i degrees.
struct WheelData {
    int id = 0;
    int WheelNum = 0;  // coins; 0 or less: no prize
    int Probability = 0;
    int Type = 0;
    std::string Icon;  // sprite in "CoinAtlas"
};

// One symbol row of the slot machine.
struct SlotsInfo {
    int id = 0;
    int wheel1 = 0, wheel2 = 0, wheel3 = 0;  // per-reel weights of a losing combination
    int rewardid = 0;                        // symbol identity
    float rewardnum = 0.0f;                  // coins of three of a kind (credited truncated)
    int probability = 0;                     // win weight out of 100,000
    std::string icon;
};

// One possible scratch card.
struct ScratchCardData {
    int id = 0;
    int scratchIcon = 0;  // winning cell icon + 1; 0 or less: no prize
    int ScratchCardAward = 0;
    int ScratchCardNum = 0;  // cells showing the winning icon, 0..9
    int Probability = 0;
    std::string Icon;
};

// Records of the same family that nothing uses.
struct rewardData {
    int id = 0;
    int type = 0;
};
struct Slots_Config {
    std::vector<SlotsInfo> slot_config;
};
struct SmallRwardData {
    std::vector<rewardData> scratch_reward_config;
    std::vector<rewardData> slots_reward_config;
};
struct Reward {
    int Type = 0;
    double Num = 0.0;
    std::string icon;
};
struct EggData {
    int id = 0;
    int EggNum = 0;
    int Probability = 0;
    int Type = 0;
    std::string Icon;
};

struct SmallData {
    std::vector<WheelData> Wheel;
    std::vector<SlotsInfo> slot_config;
    std::vector<ScratchCardData> ScratchCard;

    // The tables of a "luckyconfig" text. Text that is not a JSON object, or
    // a table that is not a list, gives empty tables (all, or that one) and
    // the reason in `error`.
    static SmallData Parse(std::string_view text, std::string* error);
    // The packaged resource "luckyconfig". One error line when it is missing,
    // damaged or has an empty table (naming the empty tables); the tables then
    // read as empty, and a game opened with an empty table is skipped.
    static SmallData Load();
};
