#include "framework/values/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Ostrel::Framework {

namespace {

// Writes `value` (finite, not zero-signed aside) in the general form: fixed
// notation unless the decimal exponent is beyond the larger of the digit count
// and `threshold` (15 for doubles, 7 for floats) or the value is below 0.0001;
// then one digit, the rest after a point, "E", a sign and two or more digits.
template <typename F>
void AppendFloating(std::string& out, F value, int threshold) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (std::signbit(value)) out += '-';
    value = std::fabs(value);
    if (value == 0) {
        out += '0';
        return;
    }

    // Shortest round-trip digits in scientific form: d[.ddd]e[+-]xx.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    char digits[32];
    int count = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);

    const int scale = exponent + 1;  // value = 0.digits * 10^scale
    const int maxDigits = count > threshold ? count : threshold;
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, count - 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int e = exponent < 0 ? -exponent : exponent;
        if (e < 10) out += '0';
        char ebuf[8];
        auto er = std::to_chars(ebuf, ebuf + sizeof ebuf, e);
        out.append(ebuf, er.ptr);
        return;
    }
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out.append(digits, count);
        return;
    }
    if (scale >= count) {
        out.append(digits, count);
        out.append(static_cast<std::size_t>(scale - count), '0');
        return;
    }
    out.append(digits, scale);
    out += '.';
    out.append(digits + scale, count - scale);
}

}  // namespace

void ValueText::Append(std::string& out, float value) {
    AppendFloating(out, value, 7);
}

void ValueText::Append(std::string& out, double value) {
    AppendFloating(out, value, 15);
}

void ValueText::AppendSigned(std::string& out, long long value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void ValueText::AppendUnsigned(std::string& out, unsigned long long value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

std::string ValueText::GroupedInteger(double value, std::string_view separator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    const double rounded = std::round(value);  // halves away from zero
    if (rounded == 0.0) return "0";
    char digits[400];
    const int n = std::snprintf(digits, sizeof(digits), "%.0f", std::fabs(rounded));
    std::string out;
    if (rounded < 0) out += '-';
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace Ostrel::Framework
