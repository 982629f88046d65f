/*
 * Turns decimal text into a 64-bit integer in two steps. Split strips blanks and sign and checks
 * the digits, then ToInt64 computes the value and relies on that check, since it tests only for
 * overflow.
 */
#include "framework/values/IntegerText.h"

#include <limits>

namespace Ostrel::Framework {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::optional<IntegerText> IntegerText::Split(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    IntegerText out;
    out.digits = text.substr(begin, end - begin);
    if (!out.digits.empty() && (out.digits[0] == '+' || out.digits[0] == '-')) {
        out.negative = out.digits[0] == '-';
        out.digits.remove_prefix(1);
    }
    if (out.digits.empty()) return std::nullopt;
    for (char c : out.digits)
        if (c < '0' || c > '9') return std::nullopt;
    return out;
}

bool IntegerText::ToInt64(long long& out) const {
    // Accumulated as a negative number, so that the smallest value fits.
    constexpr long long kMin = std::numeric_limits<long long>::min();
    long long value = 0;
    for (char c : digits) {
        const int d = c - '0';
        // Division truncates toward zero, so this is the exact lowest value that can still take
        // digit d. At -922337203685477580 an 8 passes and reaches the minimum, while a 9 is
        // refused.
        if (value < (kMin + d) / 10) return false;
        value = value * 10 - d;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 fails without a minus
        // sign and passes with one.
        if (value == kMin) return false;
        value = -value;
    }
    out = value;
    return true;
}

}  // namespace Ostrel::Framework
