#include "frame/util/UtilLua.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "brevin/core/binder/Class.h"
#include "brevin/engine/EngineValues.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "frame/lua/DictionaryManager.h"
#include "frame/lua/LuaList.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/AppLovin_abs.h"
#include "frame/settings/BuildServerSettings.h"
#include "frame/settings/ServerSettings.h"
#include "frame/util/Util.h"
#include "framework/routine/CoroutineUtil.h"
#include "resources/bundles/paths/E_ResModel.h"
#include "resources/progress/ProgressLua.h"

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
        .StaticProperty("FrameworkRoot", &AppConst::FrameworkRoot)
        .StaticMethod("CheckVersion", static_cast<bool (*)(std::string_view)>(&AppConst::CheckVersion));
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

    // The nested records are shared: what a script reads is the asset's record,
    // and a record a script assigns becomes the asset's record.
    brevin::Class<BuildServerSettings>(s, "DravikGame", "BuildServerSettings")
        .Property("_buildVersion", &BuildServerSettings::_buildVersion)
        .Property("AppsFlyerDevKey", &BuildServerSettings::AppsFlyerDevKey)
        .Property("AppsFlyerAppID", &BuildServerSettings::AppsFlyerAppID)
        .Property("BundleId", &BuildServerSettings::BundleId)
        .Property(
            "ServerSettings", [](BuildServerSettings& b) { return b.ServerSettings; },
            [](BuildServerSettings& b, std::shared_ptr<ServerSettings> v) {
                if (!v) throw std::invalid_argument("ServerSettings cannot be nil");
                b.ServerSettings = std::move(v);
            })
        .Property(
            "appLovin_abs", [](BuildServerSettings& b) { return b.appLovin_abs; },
            [](BuildServerSettings& b, std::shared_ptr<AppLovin_abs> v) {
                if (!v) throw std::invalid_argument("appLovin_abs cannot be nil");
                b.appLovin_abs = std::move(v);
            })
        .StaticProperty("Instance", [] { return BuildServerSettings::Instance(); })
        .StaticProperty(
            "BuildVersion", [] { return BuildServerSettings::BuildVersion(); },
            [](int v) { BuildServerSettings::BuildVersion(v); });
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
        // The lists themselves, as List<T> (nil before the first append).
        .Property("ListString", [](LuaList& l) { return l.ListString(); })
        .Property("ListInt", [](LuaList& l) { return l.ListInt(); })
        .Property("ListFloat", [](LuaList& l) { return l.ListFloat(); })
        .Property("ListVector2", [](LuaList& l) { return l.ListVector2(); })
        .Property("ListVector3", [](LuaList& l) { return l.ListVector3(); })
        .Method("Dispose", &LuaList::Dispose);

    brevin::Class<DictionaryManager, DravikGame::Manager>(s, "", "DictionaryManager")
        .Method("OnInitDictionary", &DictionaryManager::OnInitDictionary)
        .Method("OnAddDictionary", &DictionaryManager::OnAddDictionary)
        // The map itself, as Dictionary<string,string>.
        .Method("OnGetValue", &DictionaryManager::OnGetValue);
}

void BindUtil(brevin::State& s) {
    using engine::GameObject;
    using engine::Transform;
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
                      [](const std::string& module, const std::string& func, brevin::ParamArray args) {
                          return Util::CallMethod(module, func, args.values);
                      })
        .StaticMethod("ClearMemory", &Util::ClearMemory)
        // Scene and UI
        .StaticMethod("Child",
                      static_cast<GameObject* (*)(const GameObject*, std::string_view)>(&Util::Child))
        .StaticMethod("Child", static_cast<GameObject* (*)(const Transform*, std::string_view)>(&Util::Child))
        .StaticMethod("Peer", static_cast<GameObject* (*)(const GameObject*, std::string_view)>(&Util::Peer))
        .StaticMethod("Peer", static_cast<GameObject* (*)(const Transform*, std::string_view)>(&Util::Peer))
        .StaticMethod("ClearChild", &Util::ClearChild)
        // A destroyed object or nil gives false rather than an error.
        .StaticMethod("CheckObjectNull",
                      [](brevin::VarArgs a) {
                          return a.size() > 0 &&
                                 brevin::detail::IsObject<engine::Object>(a.state(), a.index(0));
                      })
        .StaticMethod("SetScreenMatchMode", &Util::SetScreenMatchMode)
        .StaticMethod("CaptureCamera", &Util::CaptureCamera)
        .StaticMethod("GetClickPos", &Util::GetClickPos)
        // Logging
        .StaticMethod("Log", &Util::Log)
        .StaticMethod("LogWarning", &Util::LogWarning)
        .StaticMethod("LogError", &Util::LogError)
        // Paths
        .StaticProperty("DataPath", &Util::DataPath)
        .StaticMethod("GetRelativePath", &Util::GetRelativePath)
        .StaticMethod("AppContentPath", &Util::AppContentPath)
        .StaticMethod("CheckRuntimeFile", &Util::CheckRuntimeFile)
        // Files
        .StaticMethod("isFileExist", &Util::isFileExist)
        .StaticMethod("loadAsset", &Util::loadAsset)
        .StaticMethod("ReadFile", &Util::ReadFile)
        .StaticMethod("GetFileText", &Util::GetFileText)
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
        .StaticMethod("md5", &Util::md5)
        .StaticMethod("md5Data", &Util::md5Data)
        .StaticMethod("md5file",
                      [](const std::string& file) {
                          std::int64_t size = 0;
                          std::string digest = Util::md5file(file, size);
                          return std::make_tuple(std::move(digest), size);
                      })
        .StaticMethod("StringToBytes", &Util::StringToBytes)
        // Device and platform
        .StaticMethod("GetEquipmentCode", &Util::GetEquipmentCode)
        .StaticProperty("UUID", static_cast<const std::string& (*)()>(&Util::UUID),
                        static_cast<void (*)(std::string)>(&Util::UUID))
        .StaticMethod("GetRunPlatform", &Util::GetRunPlatform)
        .StaticProperty("isApplePlatform", &Util::isApplePlatform)
        .StaticMethod("getPhoneType", &Util::getPhoneType)
        .StaticProperty("NetAvailable", &Util::NetAvailable)
        .StaticProperty("IsWifi", &Util::IsWifi)
        .StaticMethod("CheckNetWork", &Util::CheckNetWork)
        .StaticMethod("HandheldVibrate", &Util::HandheldVibrate)
        .StaticMethod("HapticLight", &Util::HapticLight)
        .StaticMethod("HapticMedium", &Util::HapticMedium)
        .StaticMethod("HapticHeavy", &Util::HapticHeavy)
        .StaticMethod("SetLandscape", &Util::SetLandscape)
        .StaticMethod("ExitApp", &Util::ExitApp)
        .StaticMethod("CopyText", &Util::CopyText)
        // Time
        .StaticMethod("GetTime", &Util::GetTime)
        .StaticMethod("GetTimeStamp", &Util::GetTimeStamp)
        .StaticProperty("DateTimeString", &Util::DateTimeString)
        .StaticMethod("DateTimeToInt", &Util::DateTimeToInt)
        // Numbers and text
        .StaticMethod("Int", static_cast<int (*)(double)>(&Util::Int))
        .StaticMethod("Int", static_cast<int (*)(std::string_view)>(&Util::Int))
        .StaticMethod("Float", static_cast<float (*)(double)>(&Util::Float))
        .StaticMethod("Float", static_cast<float (*)(std::string_view)>(&Util::Float))
        .StaticMethod("RandomFloat", &Util::RandomFloat)
        .StaticMethod("Uid", &Util::Uid)
        .StaticMethod("ParseThousandFormatToNumber", &Util::ParseThousandFormatToNumber);
}

}  // namespace

void RegisterUtilLua(brevin::State& state) {
    BindAppConst(state);
    BindSettings(state);
    BindCollections(state);
    BindUtil(state);
    RegisterProgressLua(state);
}
