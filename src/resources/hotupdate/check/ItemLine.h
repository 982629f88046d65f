#pragma once
// One line of a file list: path "|" md5 "|" size, fields trimmed of blanks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::AssetCheck {

class ItemLine {
public:
    ItemLine() = default;
    // The first three fields of the line; missing ones stay empty (size 0).
    explicit ItemLine(std::string_view line);

    std::string fileName;  // the path inside the module folder, "/" between folders
    std::string md5;
    std::int64_t size = 0;
    std::string m_line;  // the line as it came

    // fileName + "|" + md5 + "|" + size.
    std::string ToString() const;

    // A line that reads as a list line, or nothing with the reason in `error`:
    // fewer than three fields, a size that is not a decimal 64-bit integer.
    static std::optional<ItemLine> Parse(std::string_view line, std::string* error);
    // Whether a listed path may name a file inside its module folder: not
    // empty, relative, no ".." part ("/" and "\" both separate), no drive and
    // no control characters. Empty when it may, else the reason.
    static std::string CheckPath(std::string_view path);
    // The one form of a listed path, for saving, checking and keys alike: "\"
    // between folders becomes "/".
    static std::string NormalisePath(std::string_view path);
};

}  // namespace Ostrel::AssetCheck
