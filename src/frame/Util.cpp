#include "frame/Util.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"
#include "framework/Md5.h"
#include "framework/RandomSource.h"
#include "resources/Global.h"

namespace {

std::string_view TrimBlank(std::string_view s) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// An integer text: optional blanks around, an optional sign, decimal digits.
template <typename T>
bool ParseInteger(std::string_view text, T& out) {
    text = TrimBlank(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

double ParseNumber(std::string_view text) {
    const std::string_view t = TrimBlank(text);
    std::string_view digits = t;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) +
                                    "\"");
    return value;
}

}  // namespace

void Util::Log(std::string_view text) {
    if (Ostrel::Game::Global::log_on_screen) engine::Debug::Log(text);
}

void Util::LogWarning(std::string_view) {}

void Util::LogError(std::string_view text) {
    engine::Debug::LogError(text);
}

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
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("md5file() fail, error:Could not find file \"" + file + "\"");
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string bytes(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length < 0 || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("md5file() fail, error:could not read \"" + file + "\"");
    size = static_cast<std::int64_t>(bytes.size());
    return Ostrel::Framework::Md5::Hex(bytes);
}

int Util::Int(double value) {
    if (std::isnan(value)) throw std::overflow_error("Value was either too large or too small for an Int32.");
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(INT_MIN) || rounded > static_cast<double>(INT_MAX))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(rounded);
}

int Util::Int(std::string_view text) {
    std::int64_t wide = 0;
    if (!ParseInteger(text, wide))
        throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) +
                                    "\"");
    if (wide < INT_MIN || wide > INT_MAX)
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<int>(wide);
}

float Util::Float(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) return single;
    const double scaled = static_cast<double>(single) * 100.0;
    if (std::fabs(scaled) >= 1e16) return single;  // no fraction left to round
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

float Util::Float(std::string_view text) {
    return Float(ParseNumber(text));
}

float Util::RandomFloat(float min, float max) {
    const double t = static_cast<double>(Ostrel::Framework::RandomSource::Between(0, INT_MAX)) / INT_MAX;
    double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    const float lo = std::fmin(min, max);
    const float hi = std::fmax(min, max);
    const float result = static_cast<float>(value);
    return result < lo ? lo : (result > hi ? hi : result);
}

std::string Util::Uid(std::string_view text) {
    const auto last = text.rfind('_');
    return std::string(last == std::string_view::npos ? text : text.substr(last + 1));
}

std::string Util::ParseThousandFormatToNumber(std::string_view numberStr, std::string_view splitSymbol) {
    std::string text = numberStr.empty() ? std::string("0") : std::string(numberStr);
    std::string suffix;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) suffix += c;
    if (!suffix.empty()) {
        const auto at = text.find(suffix);
        if (at != std::string::npos) text.erase(at, suffix.size());
    }
    if (splitSymbol.empty())
        throw std::out_of_range("ParseThousandFormatToNumber: the split symbol is empty");
    std::string joined;
    joined.reserve(text.size());
    for (char c : text)
        if (c != splitSymbol.front()) joined += c;
    std::int64_t number = 0;
    if (!ParseInteger(joined, number))
        throw std::invalid_argument("Input string was not in a correct format: \"" + joined + "\"");
    std::string result = std::to_string(number);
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
            default:
                break;
        }
    }
    return result;
}
