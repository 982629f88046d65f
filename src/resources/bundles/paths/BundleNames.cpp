#include "resources/bundles/paths/BundleNames.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace Ostrel::Game {

std::string BundleNames::Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return out;
}

std::string BundleNames::AfterLastSlash(std::string_view text) {
    const auto slash = text.find_last_of('/');
    return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::string BundleNames::PackSuffix(std::string_view text) {
    std::string out = Lower(text);
    const std::string& suffix = Asset::suffix_assetbundle;
    if (out.size() < suffix.size() || out.compare(out.size() - suffix.size(), suffix.size(), suffix) != 0)
        out += suffix;
    return out;
}

std::string BundleNames::GetSubFolderPath(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    const auto last = p.find_last_of('/');
    if (last == std::string::npos) {
        const std::string why = "the path " + p + " has no folder";
        engine::Debug::LogError("错误路径 =>" + why);
        throw std::invalid_argument(why);
    }
    const std::string folder = p.substr(0, last);
    return AfterLastSlash(folder);
}

}  // namespace Ostrel::Game
