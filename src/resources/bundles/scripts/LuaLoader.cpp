#include "resources/bundles/scripts/LuaLoader.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/io/File.h"
#include "engine/io/SafePath.h"
#include "engine/resources/TextAsset.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/util/Util.h"
#include "resources/bundles/crypto/EncryptionStream.h"
#include "resources/bundles/crypto/StreamEncryption.h"
#include "resources/bundles/paths/BundleNames.h"
#include "resources/bundles/paths/E_ResModel.h"

namespace DravikGame {

namespace {
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
}  // namespace

LuaLoader::LuaLoader() {
    const auto settings = BuildServerSettings::Instance();
    const auto mode =
        settings ? settings->ServerSettings->environmentalType : ServerSettings().environmentalType;
    set_beZip(mode != Ostrel::Game::E_ResModel::assetdatabase);
}

std::string LuaLoader::SearchBundleName(std::string_view path) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    // The last "lua/" that starts a folder name (the start or after a "/"), so
    // a data folder whose own path holds "lua/" still gives the right name.
    std::size_t at = std::string::npos;
    for (std::size_t pos = p.rfind("lua/"); pos != std::string::npos;
         pos = pos == 0 ? std::string::npos : p.rfind("lua/", pos - 1)) {
        if (pos == 0 || p[pos - 1] == '/') {
            at = pos;
            break;
        }
    }
    std::string name =
        at == std::string::npos ? Ostrel::Game::BundleNames::AfterLastSlash(p) : p.substr(at + 4);
    for (std::size_t pos; (pos = name.find(".lo")) != std::string::npos;) name.erase(pos, 3);
    name = Ostrel::Game::BundleNames::Lower(name);
    return name == "lua" ? name : "lua_" + name;
}

void LuaLoader::AddBundle(const std::string& bundleName) {
    const std::string& path = bundleName;
    const bool isLo = EndsWith(path, ".lo");
    engine::AssetBundlePtr bundle;
    const std::string& packaged = engine::Application::streamingAssetsPath();
    if (!packaged.empty() && path.find(packaged) != std::string::npos) {
        auto bytes = Util::loadAsset(path);
        if (!bytes || bytes->empty()) {
            Util::Log("Lua bundle: " + path + " load failed!");
            return;
        }
        if (isLo) {
            if (AppConst::EncryptABBol) StreamEncryption::DecryptAssetBundle(*bytes);
            bundle = engine::AssetBundle::LoadFromMemory(*bytes);
        } else {
            bundle = engine::AssetBundle::LoadFromFile(path);
        }
    } else {
        if (!engine::File::Exists(path)) return;
        if (isLo && AppConst::EncryptABBol) {
            try {
                EncryptionStream stream(path, engine::FileMode::Open, engine::FileAccess::Read,
                                        StreamEncryption::encryKey);
                bundle = engine::AssetBundle::LoadFromStream(stream);
            } catch (const std::exception& e) {
                Util::LogError(std::string("Lua bundle: ") + e.what());
                return;
            }
        } else {
            bundle = engine::AssetBundle::LoadFromFile(path);
        }
    }
    if (!bundle || !isLo) return;
    AddSearchBundle(SearchBundleName(path), std::move(bundle));
}

void LuaLoader::AddSearchBundle(const std::string& name, engine::AssetBundlePtr bundle) {
    searchBundles_[Ostrel::Game::BundleNames::Lower(name)] = std::move(bundle);
}

engine::AssetBundlePtr LuaLoader::SearchBundle(std::string_view name) const {
    const auto it = searchBundles_.find(name);
    return it == searchBundles_.end() ? nullptr : it->second;
}

std::optional<std::string> LuaLoader::ReadFromBundle(std::string_view fileName) const {
    std::string module(fileName);
    std::replace(module.begin(), module.end(), '\\', '/');
    const auto slash = module.find_last_of('/');
    std::string bundleName = "lua";
    std::string last = module;
    if (slash != std::string::npos) {
        std::string folder = Ostrel::Game::BundleNames::Lower(module.substr(0, slash));
        std::replace(folder.begin(), folder.end(), '/', '_');
        bundleName = "lua_" + folder;
        last = module.substr(slash + 1);
    }
    const auto bundle = SearchBundle(bundleName);
    if (!bundle) return std::nullopt;
    const std::string assetName = WithLuaSuffix(last) + ".bytes";
    const auto text = bundle->LoadAsset<engine::TextAsset>(assetName);
    if (!text) return std::nullopt;
    const auto bytes = text->bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> LuaLoader::ReadFile(std::string_view fileName) {
    if (!IsSafeName(fileName)) return std::nullopt;
    if (beZip()) return ReadFromBundle(fileName);
    const std::string name = WithLuaSuffix(fileName);
    for (const auto& dir : SearchPaths()) {
        const auto joined = engine::SafePath::Join(dir, name);
        if (!joined) continue;
        if (auto bytes = Util::loadAsset(joined.path())) return std::string(bytes->begin(), bytes->end());
    }
    return std::nullopt;
}

}  // namespace DravikGame
