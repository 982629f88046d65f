#pragma once

struct GameConst {
    // Name of the UI root template.
    static constexpr const char* Global_UI = "Global_UI";
};
