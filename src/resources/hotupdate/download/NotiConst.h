#pragma once
// The names of the notices between the hot update, the game manager and the
// update panel.

namespace DravikGame {

struct NotiConst {
    // A step of the start-up check failed for good; body: the text to show.
    static constexpr const char* UPDATE_TIPS = "UpdateTips";
    // The version XML requires a newer app; body: the text to show.
    static constexpr const char* NEWVERSION_TIPS = "NewVersion_TIPS";
    // The first start-up check finished; body: a text.
    static constexpr const char* UNWANTED_UPDATE = "UNWANTED_UPDATE";
    // The home download grew; body: three floats (fraction, loaded MB, total MB).
    static constexpr const char* CHECK_PROGRESS = "CHECK_PROGRESS";
};

}  // namespace DravikGame
