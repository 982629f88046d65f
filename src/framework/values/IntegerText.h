#pragma once
// A decimal integer text as the system reads one: optional blanks (tab to
// carriage return, space) before and after, an optional leading "+" or "-",
// then one or more digits 0-9 and nothing else.

#include <optional>
#include <string_view>

namespace Ostrel::Framework {

struct IntegerText {
    bool negative = false;
    std::string_view digits;  // a view into the text split

    // None when the text is not such an integer.
    static std::optional<IntegerText> Split(std::string_view text);
    // The value as a 64-bit integer; false when it is beyond that range.
    bool ToInt64(long long& out) const;
};

}  // namespace Ostrel::Framework
