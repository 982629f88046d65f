#pragma once
// Constants of the hot update, and the content-server addresses and local
// paths of listed files. The path builders join their parts as they are:
// sub-folders carry their own trailing "/" ("" for the home module, the module
// name + "/" for a child module).

// The Lua headers define a macro of the same name as the prefix (the name of
// an environment variable nothing here reads); they are included first so that
// the name below stays the constant in every file that includes this one.
#include "brevin/core/state/Lua.h"
#undef LUA_PATH

#include <string>
#include <string_view>

namespace Ostrel::AssetCheck {

struct HotUpdateContext;

struct AssetCheck_Config {
    // Attempts of the version XML, and the retry bound of the file lists.
    static constexpr int MAX_VERSION_CONFIG_LOAD_COUNT = 3;
    // Base name of the home module's list "files.txt".
    static constexpr const char* FILES_NAME = "files";
    // Prefix of the script bundles in a file list, and the script folder name.
    static constexpr const char* LUA_PATH = "lua/";
    // The home module.
    static constexpr const char* home = "assetbundleinfo";

    static inline std::string p_local_asset_root_url_persistent;
    static inline std::string p_local_asset_root_url_streamingassets;

    // The persistent data folder + "/", and the packaged-files folder + "/",
    // built on first use and kept once not empty.
    static const std::string& local_asset_root_url_persistent();
    static const std::string& local_asset_root_url_streamingassets();

    // res_url + "files.txt?v=" + stamp.
    static std::string GetFilesWebURL();
    // res_url + sub-folder + name + "?v=" + stamp.
    static std::string GetResourceURL(std::string_view subFolderPath, std::string_view fileName);
    // The app data folder + sub-folder + name.
    static std::string GetLocalPath(std::string_view subFolderPath, std::string_view fileName);
    // The packaged folder + "/" + sub-folder + name.
    static std::string GetLocalPackagePath(std::string_view subFolderPath, std::string_view fileName);
    // The part after the last "/", or the whole text.
    static std::string GetResourceName(std::string_view fileName);

    // The stamp of list and file addresses: the local time in the pattern
    // "yyyymmddhhmmss" as that pattern language reads it: year, minute, day of
    // month, hour of the 12-hour clock, minute, second.
    static std::string TimeStamp();
    // The stamp of the version XML: the local time in ticks (100-nanosecond
    // intervals since 0001-01-01), decimal.
    static std::string TicksStamp();

    // The build's hot-update switch (off without a settings asset).
    static bool HotUpdateOn();

    // The language table's text of the key for the system language, or def.
    static std::string LanguageText(std::string_view key, std::string_view def);
    // Sends the notice with that text as its body, through the context's sink
    // (the app's own without one).
    static void SendTextNotice(const char* notice, std::string_view key, std::string_view def);
    static void SendTextNotice(const HotUpdateContext& context, const char* notice, std::string_view key,
                               std::string_view def);
};

}  // namespace Ostrel::AssetCheck
