#include "frame/util/UtilLua.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "brevin/core/Class.h"
#include "brevin/engine/EngineValues.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/lua/LuaList.h"
#include "frame/settings/ServerSettings.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/E_ResModel.h"
#include "resources/progress/ProgressLua.h"
#include "services/ads/AppLovin_abs.h"

namespace {

using DravikGame::AppLovin_abs;
using DravikGame::BuildServerSettings;
using DravikGame::ServerSettings;

void BindAppConst(brevin::State& s) {
    brevin::Class<AppConst>(s, "", "AppConst")
        .StaticProperty("Channel_id_CS", &AppConst::Channel_id_CS)
        .StaticProperty("res_url", &AppConst::res_url)
        .StaticProperty("server_address", &AppConst::server_address)
        .StaticProperty("apk_version", &AppConst::apk_version)
        .StaticProperty("apk_newversion", &AppConst::apk_newversion)
        .StaticProperty("server_version", &AppConst::server_version)
        .StaticProperty("apk_url", &AppConst::apk_url)
        // Constants: read-only to scripts, so a script's assignment is an error rather than a
        // value that only Lua sees.
        .StaticProperty("AppName", [] { return AppConst::AppName; })
        .StaticProperty("TempDir", [] { return AppConst::TempDir; })
        .StaticProperty("AppPrefix", [] { return AppConst::AppPrefix; })
        .StaticProperty("AssetDir", &AppConst::AssetDir)
        .StaticProperty("SoundBundleName", &AppConst::SoundBundleName)
        .StaticProperty("CommonSoundBundleName", &AppConst::CommonSoundBundleName)
        .StaticProperty("ShareSoundBundleName", &AppConst::ShareSoundBundleName)
        .StaticProperty("UserId", &AppConst::UserId)
        .StaticProperty("SocketAddress", &AppConst::SocketAddress)
        .StaticProperty("SocketPort", &AppConst::SocketPort)
        .StaticProperty("LanguageMode", &AppConst::LanguageMode)
        .StaticProperty("AESEncryptKey", &AppConst::AESEncryptKey)
        .StaticProperty("AESEncryptIV", &AppConst::AESEncryptIV)
        .StaticProperty("AESEncryptBol", &AppConst::AESEncryptBol)
        .StaticProperty("gk", &AppConst::gk)
        .StaticProperty("EncryptABBol", &AppConst::EncryptABBol)
        .StaticProperty("payEnvironment", &AppConst::payEnvironment)
        .StaticProperty("EmaillEnvironment", &AppConst::EmaillEnvironment)
        .StaticProperty("FeedBackEnvironment", &AppConst::FeedBackEnvironment)
        .StaticProperty("WriteToFile", &AppConst::WriteToFile)
        .StaticProperty("ShowUpdateTips", &AppConst::ShowUpdateTips)
        .StaticProperty("EquipmentCode", &AppConst::EquipmentCode)
        .StaticProperty("WebImageBasePath", &AppConst::WebImageBasePath)
        .StaticProperty("WebAssetBundleBasePath", &AppConst::WebAssetBundleBasePath)
        .StaticProperty("WebImageCachePath", &AppConst::WebImageCachePath)
        .StaticProperty("WebAssetBundleCachePath", &AppConst::WebAssetBundleCachePath)
        .StaticProperty("company", &AppConst::company)
        .StaticProperty("FrameworkRoot", [] { return AppConst::FrameworkRoot(); })
        .StaticMethod("CheckVersion",
                      [](const std::string& version) { return AppConst::CheckVersion(version); });
}

void BindSettings(brevin::State& s) {
    brevin::Enum(s, "Ostrel.Game", "E_ResModel")
        .Value("assetdatabase", Ostrel::Game::E_ResModel::assetdatabase)
        .Value("persistentpath", Ostrel::Game::E_ResModel::persistentpath)
        .Value("streamingassets", Ostrel::Game::E_ResModel::streamingassets);

    brevin::Class<ServerSettings>(s, "DravikGame", "ServerSettings")
        .Ctor<>()
        .Property("bundleId", &ServerSettings::bundleId)
        .Property("version", &ServerSettings::version)
        .Property("versionCode", &ServerSettings::versionCode)
        .Property("themeName", &ServerSettings::themeName)
        .Property("GkGameName", &ServerSettings::GkGameName)
        .Property("GkGameId", &ServerSettings::GkGameId)
        .Property("companyName", &ServerSettings::companyName)
        .Property("productName", &ServerSettings::productName)
        .Property("fbName", &ServerSettings::fbName)
        .Property("appleDevTeam", &ServerSettings::appleDevTeam)
        .Property("AppsFlyerDevKey", &ServerSettings::AppsFlyerDevKey)
        .Property("AppsFlyerAppID", &ServerSettings::AppsFlyerAppID)
        .Property("keyStoreFileName", &ServerSettings::keyStoreFileName)
        .Property("keyStorePass", &ServerSettings::keyStorePass)
        .Property("keyStoreAliasPass", &ServerSettings::keyStoreAliasPass)
        .Property("keyStoreProjectKey", &ServerSettings::keyStoreProjectKey)
        .Property("channel_Id", &ServerSettings::channel_Id)
        .Property("environmentalType", &ServerSettings::environmentalType)
        .Property("asset_hot_update", &ServerSettings::asset_hot_update)
        .Property("ConfigUrl", &ServerSettings::ConfigUrl)
        .Property("SubFolderPath", &ServerSettings::SubFolderPath)
        .Property("AndroidFileName", &ServerSettings::AndroidFileName)
        .Property("IOSFileName", &ServerSettings::IOSFileName);

    brevin::Class<AppLovin_abs>(s, "DravikGame", "AppLovin_abs")
        .Ctor<>()
        .Property("MaxSdkKey", &AppLovin_abs::MaxSdkKey)
        .Property("RewardedAdUnitId", &AppLovin_abs::RewardedAdUnitId)
        .Property("GoogleAdMob_AppID_Android", &AppLovin_abs::GoogleAdMob_AppID_Android)
        .Property("GoogleAdMob_AppID_IOS", &AppLovin_abs::GoogleAdMob_AppID_IOS)
        .Property("InterstitialAdUnitId", &AppLovin_abs::InterstitialAdUnitId)
        .Property("RewardedInterstitialAdUnitId", &AppLovin_abs::RewardedInterstitialAdUnitId)
        .Property("BannerAdUnitId", &AppLovin_abs::BannerAdUnitId);

    // The nested records are handed out as parts of the asset (sharing its
    // ownership), so that a script's change reaches the asset itself.
    brevin::Class<BuildServerSettings>(s, "DravikGame", "BuildServerSettings")
        .Property("_buildVersion", &BuildServerSettings::_buildVersion)
        .Property("AppsFlyerDevKey", &BuildServerSettings::AppsFlyerDevKey)
        .Property("AppsFlyerAppID", &BuildServerSettings::AppsFlyerAppID)
        .Property("BundleId", &BuildServerSettings::BundleId)
        .Property(
            "ServerSettings",
            [](BuildServerSettings& b) {
                return std::shared_ptr<ServerSettings>(b.weak_from_this().lock(), &b.ServerSettings);
            },
            [](BuildServerSettings& b, const ServerSettings& v) { b.ServerSettings = v; })
        .Property(
            "appLovin_abs",
            [](BuildServerSettings& b) {
                return std::shared_ptr<AppLovin_abs>(b.weak_from_this().lock(), &b.appLovin_abs);
            },
            [](BuildServerSettings& b, const AppLovin_abs& v) { b.appLovin_abs = v; })
        .StaticProperty("Instance", [] { return BuildServerSettings::Instance(); })
        .StaticProperty(
            "BuildVersion", [] { return BuildServerSettings::BuildVersion(); },
            [](int v) { BuildServerSettings::BuildVersion(v); });
}

// DictionaryManager:OnGetValue(): the entries as a Lua table of texts by text. Native callers
// (the attribution events) use the map itself.
int DictionaryValues(lua_State* L) {
    DictionaryManager* d = brevin::Stack<DictionaryManager*>::Get(L, 1);
    if (d == nullptr) throw std::invalid_argument("bad argument #1 (DictionaryManager expected, got nil)");
    const DictionaryManager::Map& map = d->OnGetValue();
    lua_createtable(L, 0, static_cast<int>(map.size()));
    for (const auto& [key, value] : map) {
        lua_pushlstring(L, key.data(), key.size());
        lua_pushlstring(L, value.data(), value.size());
        lua_rawset(L, -3);
    }
    return 1;
}

void BindCollections(brevin::State& s) {
    using Ostrel::Game::LuaList;
    brevin::Class<LuaList>(s, "Ostrel.Game", "LuaList")
        .Ctor<>()
        .Method("AddString", &LuaList::AddString)
        .Method("AddInt", &LuaList::AddInt)
        .Method("AddFloat", &LuaList::AddFloat)
        .Method("AddVector3", static_cast<void (LuaList::*)(float, float, float)>(&LuaList::AddVector3))
        .Method("AddVector3", static_cast<void (LuaList::*)(engine::Vector2)>(&LuaList::AddVector3))
        .Method("AddVector2", static_cast<void (LuaList::*)(float, float)>(&LuaList::AddVector2))
        .Method("AddVector2", static_cast<void (LuaList::*)(engine::Vector2)>(&LuaList::AddVector2))
        .Property(
            "ListString",
            [](const LuaList& l) { return l.ListString() ? std::optional(*l.ListString()) : std::nullopt; })
        .Property("ListInt",
                  [](const LuaList& l) { return l.ListInt() ? std::optional(*l.ListInt()) : std::nullopt; })
        .Property(
            "ListFloat",
            [](const LuaList& l) { return l.ListFloat() ? std::optional(*l.ListFloat()) : std::nullopt; })
        .Property(
            "ListVector2",
            [](const LuaList& l) { return l.ListVector2() ? std::optional(*l.ListVector2()) : std::nullopt; })
        .Property(
            "ListVector3",
            [](const LuaList& l) { return l.ListVector3() ? std::optional(*l.ListVector3()) : std::nullopt; })
        .Method("Dispose", &LuaList::Dispose);

    brevin::Class<DictionaryManager, DravikGame::Manager>(s, "", "DictionaryManager")
        .Method("OnInitDictionary", &DictionaryManager::OnInitDictionary)
        .Method("OnAddDictionary", &DictionaryManager::OnAddDictionary)
        .Method("OnGetValue", &DictionaryValues);
}

void BindUtil(brevin::State& s) {
    brevin::Class<Util>(s, "", "Util")
        .Ctor<>()
        .Method("OnApplicationPause", &Util::OnApplicationPause)
        .Method("OnApplicationFocus", &Util::OnApplicationFocus)
        .Property("loseFocusTime", &Util::loseFocusTime)
        .StaticProperty("uuid", &Util::uuid)
        .StaticProperty("ImageExtensions",
                        [] {
                            return std::vector<std::string>(Util::ImageExtensions.begin(),
                                                            Util::ImageExtensions.end());
                        })
        .StaticMethod("CallMethod",
                      [](const std::string& module, const std::string& func,
                         std::optional<std::vector<brevin::Value>> args) {
                          return Util::CallMethod(module, func, args ? *args : std::vector<brevin::Value>());
                      })
        .StaticMethod("ClearMemory", [] { Util::ClearMemory(); })
        // Scene and UI
        .StaticMethod("Child",
                      [](engine::GameObject* go, std::string_view path) { return Util::Child(go, path); })
        .StaticMethod("Child",
                      [](engine::Transform* go, std::string_view path) { return Util::Child(go, path); })
        .StaticMethod("Peer",
                      [](engine::GameObject* go, std::string_view path) { return Util::Peer(go, path); })
        .StaticMethod("Peer",
                      [](engine::Transform* go, std::string_view path) { return Util::Peer(go, path); })
        .StaticMethod("ClearChild", [](engine::Transform* go) { Util::ClearChild(go); })
        // A destroyed object or nil gives false rather than an error.
        .StaticMethod("CheckObjectNull",
                      [](brevin::VarArgs a) {
                          return a.size() > 0 &&
                                 brevin::detail::IsObject<engine::Object>(a.state(), a.index(0));
                      })
        .StaticMethod("SetScreenMatchMode",
                      [](engine::CanvasScaler* scaler, int mode) { Util::SetScreenMatchMode(scaler, mode); })
        .StaticMethod("CaptureCamera",
                      [](engine::Camera* camera, const engine::Rect& rect, const std::string& path) {
                          return Util::CaptureCamera(camera, rect, path);
                      })
        .StaticMethod("GetClickPos",
                      [](engine::Transform* trans, engine::Vector3 screen, engine::Transform* other) {
                          return Util::GetClickPos(trans, screen, other);
                      })
        // Logging
        .StaticMethod("Log", [](std::string_view text) { Util::Log(text); })
        .StaticMethod("LogWarning", [](std::string_view text) { Util::LogWarning(text); })
        .StaticMethod("LogError", [](std::string_view text) { Util::LogError(text); })
        // Paths
        .StaticProperty("DataPath", [] { return Util::DataPath(); })
        .StaticMethod("GetRelativePath", [] { return Util::GetRelativePath(); })
        .StaticMethod("AppContentPath", [] { return Util::AppContentPath(); })
        .StaticMethod("CheckRuntimeFile", [] { return Util::CheckRuntimeFile(); })
        // Files
        .StaticMethod("isFileExist", [](const std::string& path) { return Util::isFileExist(path); })
        .StaticMethod("loadAsset", [](const std::string& path) { return Util::loadAsset(path); })
        .StaticMethod("ReadFile", [](const std::string& path) { return Util::ReadFile(path); })
        .StaticMethod("GetFileText", [](const std::string& path) { return Util::GetFileText(path); })
        // The asynchronous loaders and the save are routines; from Lua they run on
        // the framework's common routine host.
        .StaticMethod("loadAssetAsync",
                      [](const std::string& path, Util::BytesCallback callback) {
                          Ostrel::Framework::CoroutineUtil::M_startCoroutine(
                              Util::loadAssetAsync(path, std::move(callback)), 0);
                      })
        .StaticMethod(
            "loadFileAsync",
            [](const std::string& path, int timeOut, std::optional<engine::CancellationTokenSource> source,
               Util::FileCallback callback) {
                Ostrel::Framework::CoroutineUtil::M_startCoroutine(
                    Util::loadFileAsync(path, timeOut, source.value_or(engine::CancellationTokenSource()),
                                        std::move(callback)),
                    0);
            })
        .StaticMethod("saveFileAsync",
                      [](const std::string& path, brevin::Bytes bytes, std::function<void()> callback) {
                          Ostrel::Framework::CoroutineUtil::M_startCoroutine(
                              Util::saveFileAsync(path, std::move(bytes), std::move(callback)), 0);
                      })
        // Digests
        .StaticMethod("md5", [](std::string_view text) { return Util::md5(text); })
        .StaticMethod("md5Data", [](std::string_view bytes) { return Util::md5Data(bytes); })
        .StaticMethod("md5file",
                      [](const std::string& file) {
                          std::int64_t size = 0;
                          std::string digest = Util::md5file(file, size);
                          return std::make_tuple(std::move(digest), static_cast<double>(size));
                      })
        .StaticMethod("StringToBytes", [](std::string_view text) { return Util::StringToBytes(text); })
        // Device and platform
        .StaticMethod("GetEquipmentCode", [] { return Util::GetEquipmentCode(); })
        .StaticProperty(
            "UUID", [] { return Util::UUID(); }, [](const std::string& v) { Util::UUID(v); })
        .StaticMethod("GetRunPlatform", [] { return Util::GetRunPlatform(); })
        .StaticProperty("isApplePlatform", [] { return Util::isApplePlatform(); })
        .StaticMethod("getPhoneType", [] { return Util::getPhoneType(); })
        .StaticProperty("NetAvailable", [] { return Util::NetAvailable(); })
        .StaticProperty("IsWifi", [] { return Util::IsWifi(); })
        .StaticMethod("CheckNetWork", [] { return Util::CheckNetWork(); })
        .StaticMethod("HandheldVibrate", [](int ms, int amplitude) { Util::HandheldVibrate(ms, amplitude); })
        .StaticMethod("HapticLight", [] { Util::HapticLight(); })
        .StaticMethod("HapticMedium", [] { Util::HapticMedium(); })
        .StaticMethod("HapticHeavy", [] { Util::HapticHeavy(); })
        .StaticMethod("SetLandscape", [](bool landscape) { Util::SetLandscape(landscape); })
        .StaticMethod("ExitApp", [] { Util::ExitApp(); })
        .StaticMethod("CopyText", [](const std::string& text) { Util::CopyText(text); })
        // Time
        .StaticMethod("GetTime", [] { return static_cast<double>(Util::GetTime()); })
        .StaticMethod("GetTimeStamp", [] { return Util::GetTimeStamp(); })
        .StaticProperty("DateTimeString", [] { return Util::DateTimeString(); })
        .StaticMethod("DateTimeToInt", [] { return Util::DateTimeToInt(); })
        // Numbers and text
        .StaticMethod("Int", [](double v) { return Util::Int(v); })
        .StaticMethod("Int", [](std::string_view v) { return Util::Int(v); })
        .StaticMethod("Float", [](double v) { return Util::Float(v); })
        .StaticMethod("Float", [](std::string_view v) { return Util::Float(v); })
        .StaticMethod("RandomFloat", [](float min, float max) { return Util::RandomFloat(min, max); })
        .StaticMethod("Uid", [](std::string_view text) { return Util::Uid(text); })
        .StaticMethod("ParseThousandFormatToNumber", [](std::string_view text, std::string_view split) {
            return Util::ParseThousandFormatToNumber(text, split);
        });
}

}  // namespace

void RegisterUtilLua(brevin::State& state) {
    BindAppConst(state);
    BindSettings(state);
    BindCollections(state);
    BindUtil(state);
    RegisterProgressLua(state);
}
