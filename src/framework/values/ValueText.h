#pragma once
// The text form of values as the scripts and logs see it: booleans "True" and
// "False", a null as empty text, integers in decimal, floating-point values as
// the shortest text that reads back to the same value ("0.1", "3.1415927" for
// the float pi, "1E+15", "1E-05"), characters and texts as they are.
//
// Appending into a caller's buffer avoids a temporary per value; `Of` returns a
// new text and `Join` packs several values with a separator.

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Framework {

class ValueText {
public:
    static void Append(std::string& out, bool value) { out += value ? "True" : "False"; }
    static void Append(std::string& out, char value) { out += value; }
    static void Append(std::string& out, std::string_view value) { out += value; }
    static void Append(std::string& out, const std::string& value) { out += value; }
    // A null text is empty.
    static void Append(std::string& out, const char* value) {
        if (value) out += value;
    }
    static void Append(std::string& out, std::nullptr_t) { (void)out; }
    static void Append(std::string& out, float value);
    static void Append(std::string& out, double value);

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) static void Append(std::string& out, T value) {
        if constexpr (std::is_signed_v<T>)
            AppendSigned(out, static_cast<long long>(value));
        else
            AppendUnsigned(out, static_cast<unsigned long long>(value));
    }

    // An empty optional is a null.
    template <typename T>
    static void Append(std::string& out, const std::optional<T>& value) {
        if (value) Append(out, *value);
    }

    template <typename T>
    static std::string Of(const T& value) {
        std::string out;
        Append(out, value);
        return out;
    }

    // The grouped-integer text of a number (the "N0" format): no decimals,
    // thousands grouped with `separator` (the culture's group separator; ","
    // by default): 1234567 -> "1,234,567", 2.9 -> "3". A half rounds away from
    // zero, as number formatting does (2.5 -> "3", -2.5 -> "-3"), unlike the
    // half-to-even rule of arithmetic. A value that rounds to zero is "0"; NaN
    // is "NaN" and the infinities are "∞" and "-∞".
    static std::string GroupedInteger(double value, std::string_view separator = ",");

    // The texts of the values in order, separated by `separator`; no values
    // give empty text.
    template <typename... Args>
    static std::string Join([[maybe_unused]] std::string_view separator, const Args&... values) {
        std::string out;
        [[maybe_unused]] bool first = true;
        ((first ? void(first = false) : void(out += separator), Append(out, values)), ...);
        return out;
    }

private:
    static void AppendSigned(std::string& out, long long value);
    static void AppendUnsigned(std::string& out, unsigned long long value);
};

}  // namespace Ostrel::Framework
