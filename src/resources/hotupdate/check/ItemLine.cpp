#include "resources/hotupdate/check/ItemLine.h"

#include <algorithm>
#include <vector>

#include "engine/io/SafePath.h"
#include "framework/values/IntegerText.h"

namespace Ostrel::AssetCheck {

namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (out.size() < 3) {
        const auto bar = line.find('|', start);
        out.push_back(
            Trim(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

// Sizes are read as 64-bit: a file of more than 2 GiB must not make the whole
// list unreadable.
std::optional<std::int64_t> ParseSize(std::string_view text) {
    const auto split = Ostrel::Framework::IntegerText::Split(text);
    long long v = 0;
    if (!split || !split->ToInt64(v)) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

}  // namespace

ItemLine::ItemLine(std::string_view line) : m_line(line) {
    const auto f = Fields(line);
    fileName = NormalisePath(f[0]);
    if (f.size() > 1) md5 = std::string(f[1]);
    if (f.size() > 2) size = ParseSize(f[2]).value_or(0);
}

std::string ItemLine::NormalisePath(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string ItemLine::ToString() const {
    return fileName + "|" + md5 + "|" + std::to_string(size);
}

std::optional<ItemLine> ItemLine::Parse(std::string_view line, std::string* error) {
    const auto f = Fields(line);
    if (f.size() < 3) {
        if (error) *error = "the line \"" + std::string(line) + "\" has fewer than three fields";
        return std::nullopt;
    }
    if (!ParseSize(f[2])) {
        if (error)
            *error =
                "the size \"" + std::string(f[2]) + "\" of \"" + std::string(f[0]) + "\" is not an integer";
        return std::nullopt;
    }
    return ItemLine(line);
}

std::string ItemLine::CheckPath(std::string_view path) {
    if (path.empty()) return "the path is empty";
    std::string why = engine::SafePath::Check(path);
    if (!why.empty()) return why;
    // A path of nothing but "." parts and separators names the folder itself.
    if (path.find_first_not_of("./\\") == std::string_view::npos) return "the path names no file";
    return {};
}

}  // namespace Ostrel::AssetCheck
