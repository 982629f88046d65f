#pragma once
// The naming rules of bundles, in one place for the app and the content tool:
// a bundle key is the file name in lower case with the suffix ".lo"; a bundle
// name is the name of the folder that holds the file + "/" + the key.

#include <string>
#include <string_view>

namespace Ostrel::Game {

struct Asset {
    // Every suffix test and append of the resource system uses this.
    static inline std::string suffix_assetbundle = ".lo";
};

class BundleNames {
public:
    // ASCII lower case (bundle names are ASCII; other bytes stay as they are).
    static std::string Lower(std::string_view text);
    // The text after the last "/" (the whole text when it has none).
    static std::string AfterLastSlash(std::string_view text);
    // Lower-cases, then appends the suffix unless the text ends with it.
    // "VekMenu", "vekmenu.lo" and "VEKMENU.LO" all give "vekmenu.lo".
    static std::string PackSuffix(std::string_view text);
    // The name of the folder that holds a file: "\" becomes "/", the text before
    // the last "/" is kept and its last segment returned. Throws
    // std::invalid_argument for a path without any "/", after logging
    // "错误路径 =>" with the failure's text.
    static std::string GetSubFolderPath(std::string_view path);
};

}  // namespace Ostrel::Game
