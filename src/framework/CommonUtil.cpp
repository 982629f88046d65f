#include "framework/CommonUtil.h"

#include <stdexcept>
#include <vector>

#include "framework/Md5.h"
#include "framework/RandomSource.h"

namespace Ostrel::Game {

std::string CommonUtil::Md5String(std::string_view source) {
    return Framework::Md5::Hex(source);
}

int CommonUtil::GetRoundNum(int Min, int Max) {
    if (Min > Max)
        throw std::invalid_argument("CommonUtil.GetRoundNum: Min " + std::to_string(Min) + " is above Max " +
                                    std::to_string(Max));
    if (Min == Max) return Min;
    return Framework::RandomSource::Between(Min, Max - 1);
}

std::string CommonUtil::TrimZero(std::string str) {
    if (str.find('.') == std::string::npos) return str;
    while (!str.empty()) {
        const char last = str.back();
        if (last == '0') {
            str.pop_back();
        } else if (last == '.') {
            str.pop_back();
            break;
        } else {
            break;
        }
    }
    return str;
}

// Paths under "builds" name their module inside ("builds/modules/<m>/..." or
// "builds/lua/<a>/<b>/games/<m>/..."), or belong to "home"; any other path
// starts with its module, and its own "builds" tree is that module's
// "<m>/builds" with the module part dropped.
std::string CommonUtil::getModuleName(std::string_view writeFileName, std::string& old_asset_url) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = writeFileName.find('/', start);
        parts.push_back(writeFileName.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }

    // The results are built before `old_asset_url` is set, which may be the
    // caller's own text.
    if (parts[0] == "builds") {
        std::string module = default_asset_module_name;
        if (parts.size() >= 3 && parts[1] == "modules")
            module = parts[2];
        else if (parts.size() >= 7 && parts[1] == "lua" && parts[4] == "games")
            module = parts[5];
        old_asset_url = std::string(writeFileName);
        return module;
    }

    const std::string from = std::string(parts[0]) + "/builds";
    std::string url;
    url.reserve(writeFileName.size());
    for (std::size_t pos = 0;;) {
        const std::size_t hit = writeFileName.find(from, pos);
        if (hit == std::string_view::npos) {
            url.append(writeFileName.substr(pos));
            break;
        }
        url.append(writeFileName.substr(pos, hit - pos));
        url += "builds";
        pos = hit + from.size();
    }
    if (!url.empty() && url[0] == '/') url.erase(0, 1);
    std::string module(parts[0]);
    old_asset_url = std::move(url);
    return module;
}

}  // namespace Ostrel::Game
