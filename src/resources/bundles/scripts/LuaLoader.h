#pragma once
// The loader through which the Lua state reads scripts (`require` and DoFile).
// In the file mode it searches its search paths in order and reads the file
// with Util::loadAsset, which also reads below the packaged folder. In the
// bundle mode (on unless the build settings' resource mode is `assetdatabase`)
// it reads scripts out of the script bundles registered with AddBundle: the
// module a/b/c is the text asset "c.lua.bytes" of the search bundle "lua_a_b"
// ("lua" for a module without a folder). Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brevin/modules/LuaFileUtils.h"
#include "engine/bundles/AssetBundle.h"

namespace DravikGame {

class LuaLoader : public brevin::LuaFileUtils {
public:
    // Becomes the runtime's current file utility.
    LuaLoader();

    // Opens the script bundle at the local path and, for a ".lo" path,
    // registers it under its search-bundle name: the text after the last
    // "lua/" folder of the path, every ".lo" removed, lower-cased, prefixed
    // "lua_" unless it is "lua". A later bundle of the same name replaces the
    // earlier one. Packaged bundles are read as bytes and, while
    // AppConst::EncryptABBol is set, unscrambled; data-folder bundles are read
    // through an EncryptionStream while it is set. A missing or damaged file
    // registers nothing.
    void AddBundle(const std::string& bundleName);

    // Registers an opened bundle under a search-bundle name.
    void AddSearchBundle(const std::string& name, engine::AssetBundlePtr bundle);
    engine::AssetBundlePtr SearchBundle(std::string_view name) const;
    // The search-bundle name a script bundle path registers under.
    static std::string SearchBundleName(std::string_view path);

    // The bytes of the module "a/b/c" (".lua" appended unless present), or
    // nothing. Names that could leave the search folders are refused.
    std::optional<std::string> ReadFile(std::string_view fileName) override;

private:
    std::optional<std::string> ReadFromBundle(std::string_view fileName) const;
    std::map<std::string, engine::AssetBundlePtr, std::less<>> searchBundles_;
};

}  // namespace DravikGame
