#pragma once
// Static helpers the scripts use: MD5 text digests, the platform name, random
// numbers, trimming of decimal texts and the module name of a resource path.

#include <string>
#include <string_view>

namespace Ostrel::Game {

class CommonUtil {
public:
    static constexpr const char* default_asset_module_name = "home";

    // MD5 of the UTF-8 bytes of `source`, 32 lower-case hexadecimal digits.
    static std::string Md5String(std::string_view source);
    static std::string GetNowPlatForm() { return "Android"; }
    // A random int from `Min` up to but excluding `Max`; `Min` when the two
    // are equal. `Min` above `Max` throws std::invalid_argument.
    static int GetRoundNum(int Min, int Max);
    // A decimal text without its trailing zeros and, when nothing is left
    // after it, its point: "1.500" gives "1.5", "2.000" gives "2"; a text
    // without a point is returned unchanged.
    static std::string TrimZero(std::string str);
    // The module a resource path belongs to, and in `old_asset_url` the path
    // as the module's own bundle tree names it (see the source).
    static std::string getModuleName(std::string_view writeFileName, std::string& old_asset_url);
};

}  // namespace Ostrel::Game
