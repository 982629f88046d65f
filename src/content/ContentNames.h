#pragma once
// The naming rules the content tool holds its source to, so that every name
// it writes is one the app's lookups find: bundle groups and bundle names in
// lower-case letters, digits, "_" and "-"; asset and script file names of
// letters, digits, "_", "-" and "."; nothing else.

#include <string>
#include <string_view>

namespace DravikContent {

class ContentNames {
public:
    static std::string Lower(std::string_view text);
    // Throw ContentError naming `where` when the name is refused.
    static void RequireBundleName(std::string_view name, const std::string& where);
    static void RequireAssetName(std::string_view name, const std::string& where);
};

}  // namespace DravikContent
