#pragma once
// The runtime's file utility: how the state reads script files. `require`
// (module name with "." turned into "/") and State::DoFile both go through the
// current file utility's ReadFile. The base reads plain files along its search
// paths; subclasses (the system's script loader) read from bundles instead.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevin {

class LuaFileUtils {
public:
    // The new file utility becomes the current one.
    LuaFileUtils();
    virtual ~LuaFileUtils();
    LuaFileUtils(const LuaFileUtils&) = delete;
    LuaFileUtils& operator=(const LuaFileUtils&) = delete;

    // The file utility in force (the last one made that still lives), or null.
    static LuaFileUtils* Current();

    // Bundle mode: scripts come from search bundles rather than files.
    bool beZip() const { return beZip_; }
    void set_beZip(bool on) { beZip_ = on; }

    // Search paths for plain files, tried in order.
    void AddSearchPath(std::string path);
    const std::vector<std::string>& SearchPaths() const { return searchPaths_; }

    // The bytes of the script "a/b/c" (".lua" appended unless present), or
    // nothing. Names that could leave the search folders are refused.
    virtual std::optional<std::string> ReadFile(std::string_view fileName);

    // The text `require` lists for a module this utility could not find.
    virtual std::string FindFileError(std::string_view fileName);

    // "a/b" -> "a/b.lua"; "a/b.lua" unchanged.
    static std::string WithLuaSuffix(std::string_view fileName);
    // The shared safe-path check: relative, no "..", no root or drive, no control characters.
    static bool IsSafeName(std::string_view fileName);

private:
    bool beZip_ = false;
    std::vector<std::string> searchPaths_;
};

}  // namespace brevin
