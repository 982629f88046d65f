#pragma once
// `dravik-content build SRC OUT --url URL [--settings FILE] [--ship all|none]`:
// turns a content source into OUT/server (what a static HTTP server serves),
// OUT/packaged (the app's packaged copy) and OUT/builtin (the built-in
// resources). See docs/CONTENT.md. The same input always gives the same bytes.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace DravikContent {

struct BuildOptions {
    std::filesystem::path source;
    std::filesystem::path out;
    std::string url;
    std::filesystem::path settings;  // empty: none
    bool shipAll = true;
};

struct BuildReport {
    std::string subFolder;
    // List path -> bytes of every file of the home list, in list order.
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> notes;
};

class ContentBuild {
public:
    // Throws ContentError naming the file or option at fault.
    static BuildReport Run(const BuildOptions& options);
    // Parses the command line (without the program name); throws ContentError on bad usage.
    static BuildOptions ParseArguments(const std::vector<std::string>& args);
    static const char* Usage();
    // An http:// or https:// address with a non-empty host.
    static bool IsHttpUrlWithHost(std::string_view url);
};

}  // namespace DravikContent
