#pragma once
// The source's version file (version.json) and the version XML made from it.
//
//     {"SubFolderPath": "DravikGame",
//      "appSettings": {"channel": 1, "apk_version": "1", "apk_newversion": "1.0.1",
//                      "apk_url": "https://...", "server_version": "1.0.1",
//                      "server_address": "127.0.0.1", "company": 0, "socket_signing": 0},
//      "gk": "gk0403",
//      "languages": [{"index": 10, "Lan1": "...", ..., "Lan9": "..."}]}
//
// The XML holds the nine appSettings values in the order the app reads them,
// the resource base (URL + sub-folder + "/Android/") in sixth place, and every
// language entry with all nine texts: a text missing or empty in the source is
// the app's own default for that key (DefaultText).

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace DravikContent {

struct VersionFile {
    std::string subFolder;  // empty: the build settings' own
    nlohmann::json doc;

    // Throws ContentError naming the file.
    static VersionFile Read(const std::filesystem::path& file);
    std::string ToXml(const std::string& resourceBase) const;
    // The app's default text of the key "Lan" + lan (1 to 9).
    static const char* DefaultText(int lan);
};

}  // namespace DravikContent
