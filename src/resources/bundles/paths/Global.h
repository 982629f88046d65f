#pragma once
// Process-wide addresses and switches of the resource system: the
// content-server base and the per-platform resource base (built from the
// build's server settings by init, the latter replaced by the version XML),
// the version-file address, and the on-screen logging switch. Main thread
// only, apart from log_on_screen.

#include <atomic>
#include <string>
#include <string_view>

namespace Ostrel::Game {

class Global {
public:
    Global() = delete;

    // The content-server base before init (init replaces it before any use).
    static inline const char* kDefaultWebServerUrl = "http://127.0.0.1/clientResources/";

    static inline std::string web_server_url = kDefaultWebServerUrl;
    static inline std::string res_url;
    static inline std::string configUrl;
    static constexpr const char* apk_version = "apk_version.txt";
    static constexpr const char* apk_name = "update.apk";

    // On-screen logging: off at start, switched on by the update panel's hidden
    // log button. The game log sink and the debug log line read it.
    // Atomic because lines may be logged from worker threads.
    static inline std::atomic<bool> log_on_screen{false};

    // setCfg, then res_url = web_server_url + "IOS/", "Windows/" or "Android/" by platform.
    static void init();
    // web_server_url = ConfigUrl (+) SubFolderPath + "/"; configUrl = base (+)
    // SubFolderPath (+) AndroidFileName, the base being ConfigUrl, or
    // "file:///" + the data path + "/DravikGame" in the project-files mode.
    static void setCfg();
    static std::string GetPlatform() { return "Android"; }

    // One "/" between the parts unless the left one ends with it; a right part
    // beginning with "/" replaces the left one.
    static std::string PathJoin(std::string_view left, std::string_view right);

    // Puts the fields back to their start values (a fresh run; tests).
    static void ResetToDefaults();
};

}  // namespace Ostrel::Game
