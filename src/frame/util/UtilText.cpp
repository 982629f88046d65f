/*
 * Computes digests and converts between script numbers and text. Text passes through one of two
 * local parsers, for integers or for decimals, and a text that is not a number as a whole is
 * refused with an exception. The public conversions add the range check or the rounding, and the
 * text form of `Float` ends in the numeric one so that both round alike.
 */
#include "frame/util/Util.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "engine/io/File.h"
#include "framework/util/Md5.h"
#include "framework/util/RandomSource.h"
#include "framework/values/IntegerText.h"

// Digests, numbers and text.

namespace {

std::string_view TrimBlank(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // The result is still a view into the caller's text and lives no longer than that text.
    return s;
}

// An integer text as the system reads one (blanks, sign, digits) that fits 64 bits.
bool ParseInteger(std::string_view text, std::int64_t& out) {
    const auto split = Ostrel::Framework::IntegerText::Split(text);
    long long value = 0;
    // On failure `out` keeps its old value, so callers have to look at the return value first.
    if (!split || !split->ToInt64(value)) return false;
    out = value;
    return true;
}

double ParseNumber(std::string_view text) {
    std::string_view digits = TrimBlank(text);
    // `std::from_chars` accepts neither leading blanks nor a plus sign, so both are removed
    // beforehand.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end pointer shows whether the whole text was used: "12abc" stops at the "a" and is
    // refused. A number too large for a double, such as "1e999", sets `ec` and gets the same
    // exception.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) +
                                    "\"");
    return value;
}

}  // namespace

std::string Util::md5(std::string_view text) {
    return Ostrel::Framework::Md5::Hex(text);
}

std::string Util::md5Data(std::string_view bytes) {
    return Ostrel::Framework::Md5::Hex(bytes);
}

std::string Util::md5file(const std::string& file) {
    std::int64_t size = 0;
    return md5file(file, size);
}

std::string Util::md5file(const std::string& file, std::int64_t& size) {
    std::string error;
    const auto bytes = engine::File::ReadAllBytes(file, &error);
    if (!bytes) throw std::runtime_error("md5file() fail, error:" + error);
    // `size` is written only once the read has succeeded; after a throw it holds what the caller
    // put there.
    size = static_cast<std::int64_t>(bytes->size());
    return Ostrel::Framework::Md5::Hex(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

int Util::Int(double value) {
    // NaN would pass both range comparisons below, so it is refused before the cast.
    if (std::isnan(value)) throw std::overflow_error("Value was either too large or too small for an Int32.");
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding, so 2147483647.4 still fits while 2147483647.5 rounds up
    // to 2147483648 and throws.
    if (rounded < static_cast<double>(INT_MIN) || rounded > static_cast<double>(INT_MAX))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(rounded);
}

int Util::Int(std::string_view text) {
    std::int64_t wide = 0;
    if (!ParseInteger(text, wide))
        throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) +
                                    "\"");
    // Parsing in 64 bits first lets "3000000000" be reported as out of range and not as badly
    // formatted.
    if (wide < INT_MIN || wide > INT_MAX)
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(wide);
}

float Util::Float(double value) {
    const float single = static_cast<float>(value);
    // Infinity and NaN are returned as they are.
    if (!std::isfinite(single)) return single;
    const double scaled = static_cast<double>(single) * 100.0;
    if (std::fabs(scaled) >= 1e16) return single;  // no fraction left to round
    // Keeps two decimals: 1.237 becomes 123.7, then 124, then 1.24. An exact half goes to even, so
    // 0.125 gives 0.12.
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

float Util::Float(std::string_view text) {
    return Float(ParseNumber(text));
}

float Util::RandomFloat(float min, float max) {
    const double t = static_cast<double>(Ostrel::Framework::RandomSource::Between(0, INT_MAX)) / INT_MAX;
    // The difference is taken in double because it may exceed the float range. It may also be
    // negative: with `min` 5, `max` 2 and `t` 0.5 the value is 3.5.
    double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    // The bounds are sorted for the clamp, which keeps rounding from carrying the result outside
    // them in either order of arguments.
    const float lo = std::fmin(min, max);
    const float hi = std::fmax(min, max);
    const float result = static_cast<float>(value);
    return result < lo ? lo : (result > hi ? hi : result);
}

std::string Util::Uid(std::string_view text) {
    // "a_12_7" gives "7", a text without an underscore comes back whole, and one ending in an
    // underscore gives an empty string.
    const auto last = text.rfind('_');
    return std::string(last == std::string_view::npos ? text : text.substr(last + 1));
}

// Expands a shortened number into digits: "1,234K" with "," splits into "1,234" and "K", is joined
// to "1234" and ends as "1234000". An empty text counts as "0".
std::string Util::ParseThousandFormatToNumber(std::string_view numberStr, std::string_view splitSymbol) {
    std::string text = numberStr.empty() ? std::string("0") : std::string(numberStr);
    std::string suffix;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) suffix += c;
    if (!suffix.empty()) {
        // The letters are removed only where they stand together. "1K2M" collects "KM", which is
        // not found, so the letters stay and the integer parse below throws.
        const auto at = text.find(suffix);
        if (at != std::string::npos) text.erase(at, suffix.size());
    }
    // Only the first character of the symbol is used, and `front()` needs one to exist.
    if (splitSymbol.empty())
        throw std::out_of_range("ParseThousandFormatToNumber: the split symbol is empty");
    std::string joined;
    joined.reserve(text.size());
    for (char c : text)
        if (c != splitSymbol.front()) joined += c;
    std::int64_t number = 0;
    if (!ParseInteger(joined, number))
        throw std::invalid_argument("Input string was not in a correct format: \"" + joined + "\"");
    // Going through an integer drops leading zeros: "007" becomes "7".
    std::string result = std::to_string(number);
    // Zeros are appended as text, so the result may be longer than 64 bits could hold. Letters add
    // up in turn: "5KM" gives "5000000000".
    for (char c : suffix) {
        switch (c) {
            case 'K':
            case 'k':
                result += "000";
                break;
            case 'M':
            case 'm':
                result += "000000";
                break;
            case 'B':
            case 'b':
                result += "000000000";
                break;
            case 'T':
            case 't':
                result += "000000000000";
                break;
            // Any other letter is dropped without scaling, so "12x" gives "12".
            default:
                break;
        }
    }
    return result;
}
