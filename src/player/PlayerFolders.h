#pragma once
// The player's folders: persistent data, temporary cache, packaged files
// (streaming assets) and built-in resources. Defaults live under the user's
// data and cache folders; options replace them.

#include <string>
#include <string_view>

struct PlayerFolders {
    std::string data;       // --data
    std::string cache;      // --cache
    std::string packaged;   // --packaged
    std::string resources;  // --resources

    // $XDG_DATA_HOME/dravik/{data,packaged,builtin} (else ~/.local/share/dravik/...),
    // $XDG_CACHE_HOME/dravik (else ~/.cache/dravik).
    static PlayerFolders Defaults();

    // Takes "--data DIR" and the like at argv[i]; advances i past the value.
    // False when argv[i] is none of the folder options.
    bool TakeOption(int argc, char** argv, int& i);
    // Whether `arg` is one of the folder options (each takes a value).
    static bool TakesValue(std::string_view arg);
    // Whether the built-in resources folder holds the build settings.
    bool HasBuildSettings() const;

    // Creates the data and cache folders, hands all four (made absolute) to
    // the engine; the app's own folder is the packaged folder's parent.
    // False (with a message on standard error) when a folder cannot be made.
    bool Apply() const;

    static constexpr const char* kUsage = " [--data DIR] [--cache DIR] [--packaged DIR] [--resources DIR]";
};
