#pragma once
// The loader through which the Lua state reads scripts (`require` and DoFile).
// In the file mode it searches its search paths in order and reads the file
// with Util::loadAsset, which also reads below the packaged folder. The bundle
// mode (scripts packed into resource bundles) is switched on unless the build
// settings' resource mode is `assetdatabase`; reading scripts from bundles
// comes with the bundle work, so for now a loader in bundle mode finds nothing.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "brevin/modules/LuaFileUtils.h"

namespace DravikGame {

class LuaLoader : public brevin::LuaFileUtils {
public:
    // Becomes the runtime's current file utility.
    LuaLoader();

    // Opens the script bundle at the local path and registers it as a search
    // bundle. Bundles cannot be opened yet: nothing is registered.
    void AddBundle(const std::string& bundleName);

    // The bytes of the module "a/b/c" (".lua" appended unless present), or
    // nothing when no search path holds it. Names that could leave the search
    // folders are refused.
    std::optional<std::string> ReadFile(std::string_view fileName) override;
};

}  // namespace DravikGame
