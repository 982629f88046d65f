#pragma once
// Process-wide addresses and switches of the resource system. For now it holds
// the on-screen logging switch; the content-server addresses join it with the
// resource work.

#include <atomic>
#include <string>

namespace Ostrel::Game {

class Global {
public:
    Global() = delete;

    // On-screen logging: off at start, switched on by the update panel's hidden
    // log button. The game log sink and the debug log line read it.
    // Atomic because lines may be logged from worker threads.
    static inline std::atomic<bool> log_on_screen{false};

    // Address of the version file, and the resource base of the lists and
    // files (the version XML replaces it).
    static inline std::string configUrl;
    static inline std::string res_url;
    // Content-server base: the configuration address + sub-folder + "/".
    static inline std::string web_server_url;

    // setCfg, then res_url = web_server_url + the platform folder ("IOS/",
    // "Windows/", else "Android/").
    static void init();
    // web_server_url and configUrl from the build's server settings.
    static void setCfg();
};

}  // namespace Ostrel::Game
