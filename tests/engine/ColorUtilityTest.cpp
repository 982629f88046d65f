/*
 * Checks which HTML colour strings are parsed, with names matched in either case, and that a
 * refused string leaves the output as it was.
 */
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::ColorUtility;

TEST(ColorUtility, HtmlNotationAndNames) {
    struct Case {
        const char* html;
        Color color;
    };
    // Short forms double each digit: "#3f38" reads as 33 ff 33 88, the last pair being alpha.
    const float c33 = 0x33 / 255.0f, c80 = 0x80 / 255.0f;
    const Case cases[] = {
        {"#ff0000", {1, 0, 0, 1}},
        {"#FF000080", {1, 0, 0, c80}},
        {"#f00", {1, 0, 0, 1}},
        {"#3f38", {c33, 1, c33, 0x88 / 255.0f}},
        {"#333333", {c33, c33, c33, 1}},
        {"#00000000", {0, 0, 0, 0}},
        {"red", {1, 0, 0, 1}},
        {"Grey", {c80, c80, c80, 1}},
        {"darkblue", {0, 0, 0xa0 / 255.0f, 1}},
        {"MAGENTA", {1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        Color out;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.html, out)) << c.html;
        EXPECT_EQ(out, c.color) << c.html;
    }
    for (const char* bad : {"", "#", "#ff", "#fffff", "#fffffff", "#fffffffff", "#gg0000", "ff0000",
                            "reddish", " red", "#ff 000"}) {
        // Starting from a half-grey that no case produces makes a stray write on failure visible.
        Color out(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, out)) << bad;
        EXPECT_EQ(out, Color(0.5f, 0.5f, 0.5f, 0.5f)) << bad;
    }
}

}  // namespace
