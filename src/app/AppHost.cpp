/*
 * Builds the host configuration as a set of callbacks and loads the settings file against a fixed
 * list of sections and keys. AppHostConfig only stores the callbacks, so no binding area,
 * component or manager is set up until the holder of the configuration calls them. The settings
 * path shares no state with it.
 */
#include "app/AppHost.h"

#include "app/AppManagers.h"
#include "app/LuaBindings.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "frame/mvc/facade/AppFacade.h"
#include "frame/settings/AppConst.h"
#include "frame/settings/SettingsKeys.h"
#include "services/ServiceSettings.h"
#include "ui/media/HeadImagePro.h"

DravikGame::HostConfig AppHostConfig() {
    DravikGame::HostConfig host;
    host.bindings = &RegisterLuaBindings;
    host.androidCallback = [](engine::GameObject& managers) {
        managers.AddComponent<DravikGame::HeadImagePro>();
    };
    host.managers = [](DravikGame::AppFacade& facade) {
        // Each list entry is a small tag that carries a type and a name; decltype recovers the
        // type, so one generic lambda can call AddManager for every different manager class.
        DravikGame::ForEachAppManager(
            [&facade](auto manager) { facade.AddManager<typename decltype(manager)::Type>(manager.name); });
    };
    return host;
}

namespace {

// Every section and key a reader of the settings file takes (README.md lists them); a new
// setting adds its key here beside its reader.
const DravikGame::SettingsSectionKeys kSettingsKeys[] = {
    {"AppConst",
     {"apk_url", "EmaillEnvironment", "FeedBackEnvironment", "AESEncryptKey", "AESEncryptIV", "EncryptABBol",
      "SecretLogTaps"}},
    {"Services",
     {"MaxSdkKey", "InterstitialAdUnitId", "RewardedAdUnitId", "RewardedInterstitialAdUnitId",
      "BannerAdUnitId", "MRecAdUnitId", "WebClientId"}},
    {"ResManager", {"ScriptTextKey"}},
    {"StreamEncryption", {"encryKey"}},
    {"DownProject", {"TestUrl"}},
    {"Limits",
     {"SocketEventQueue", "SocketSendQueueBytes", "WebBodyMaxBytes", "WebHeldMaxBytes",
      "BundleDecodedMaxBytes"}},
};

}  // namespace

bool LoadAppSettingsFile(const std::filesystem::path& file) {
    static constexpr AppConst::SectionReader kMore[] = {&ServiceSettings::ApplySettings};
    const bool ok = AppConst::LoadSettingsFile(file, kMore, kSettingsKeys);
    // A false result is logged and passed on, not thrown, so the caller decides whether start-up
    // goes on.
    if (!ok)
        engine::Debug::LogError("The settings file " + file.string() +
                                " has values that were refused (above)");
    return ok;
}
